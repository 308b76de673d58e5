/// What the two course editors share. They work on a draft, which reaches the store (and the shared file) only at OK.
#pragma once

#include "core/mycourse/MyCourseParamManager.h"
#include "ui/dialogs/Dialog.h"

class MyCourseEditor : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyCourseEditorLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Title READ Title NOTIFY changed)
    Q_PROPERTY(bool HasEnough READ HasEnough NOTIFY changed)
    Q_PROPERTY(QString Note READ Note NOTIFY changed)

public:
    /// Opens the editor. A course without an id is a new one, and gets its id at OK.
    void Edit(const MyCourseParam& course);

    Q_INVOKABLE void OnTitleTextSubmitted(const QString& text);
    Q_INVOKABLE void OnOkClicked();
    void OnBackStep(bool isForced) override;

    QString Title() const { return draft.Title; }
    bool HasEnough() const { return draft.IsReadyToPlay(); }
    /// How much the course may hold, or how much it must.
    virtual QString Note() const = 0;

protected:
    MyCourseParam draft;

private:
    void update(const MyCoursePtr& course);

    MyCourseParam beforeEdit;
};
