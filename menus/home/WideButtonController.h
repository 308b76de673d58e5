/// Pages through a list of wide buttons. Two columns take turns, one sliding in as the other leaves, and the page is
/// remembered between runs.
#pragma once

#include "menus/home/WideButtonColumn.h"

class WideButtonController : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(WideButtonControllerLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(WideButtonColumn* ColumnA MEMBER columnA CONSTANT)
    Q_PROPERTY(WideButtonColumn* ColumnB MEMBER columnB CONSTANT)
    Q_PROPERTY(QString PageText READ PageText NOTIFY changed)
    Q_PROPERTY(bool CanSlideToLeft READ CanSlideToLeft NOTIFY changed)
    Q_PROPERTY(bool CanSlideToRight READ CanSlideToRight NOTIFY changed)
    Q_PROPERTY(bool IsEmpty READ IsEmpty NOTIFY changed)
    /// A list that fits on one page shows no pager.
    Q_PROPERTY(bool HasPages READ HasPages NOTIFY changed)

public:
    /// The page is stored under `classification`.
    WideButtonController(Classification classification, QObject* parent);

    void SetParamList(QList<WideButtonParam> list);
    void GoToColumnOfCourseNo(int courseNo);
    void GoToLastColumn();
    void GoToLastColumnIfNeeded();
    Q_INVOKABLE void SlideToLeft();
    Q_INVOKABLE void SlideToRight();

    QString PageText() const { return u"%1/%2"_s.arg(currentColumnIndex + 1).arg(numColumns()); }
    bool CanSlideToLeft() const { return currentColumnIndex > 0; }
    bool CanSlideToRight() const { return currentColumnIndex + 1 < numColumns(); }
    bool IsEmpty() const { return paramList.isEmpty(); }
    bool HasPages() const { return numColumns() > 1; }

signals:
    void chosen(const WideButtonParam& param);

private:
    int numColumns() const;
    void showColumn(int index);
    void storeColumn() const;
    void slide(int step, ButtonBase::Side from, ButtonBase::Side to);

    Classification classification;
    QList<WideButtonParam> paramList;
    WideButtonColumn* columnA = new WideButtonColumn(this);
    WideButtonColumn* columnB = new WideButtonColumn(this);
    WideButtonColumn* shownColumn = columnA;
    WideButtonColumn* hiddenColumn = columnB;
    int currentColumnIndex;
};
