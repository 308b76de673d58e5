/// Copies a course into a new place in the list, or over another course.
#pragma once

#include "core/mycourse/MyCourseParamManager.h"
#include "ui/selection/SelectionListScrollerDialog.h"

class MyCourseCopyDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyCourseCopyDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString SourceCaption MEMBER sourceCaption NOTIFY changed)
    Q_PROPERTY(QString TargetCaption READ TargetCaption NOTIFY changed)

public:
    using Dialog::Dialog;

    // Must run before the dialog is used, as it builds the target list anew and resets the choice.
    void Setup(const MyCoursePtr& source);
    Q_INVOKABLE void OnCopyTargetSelectClicked();
    Q_INVOKABLE void OnCopyClicked();

    // Gives an empty string before Setup, when there are no captions yet.
    QString TargetCaption() const { return targetCaptions.value(chosen); }

private:
    void copy();

    int sourceId = 0;
    QString sourceCaption;
    // Runs parallel to targetCaptions. An entry of 0 means a new place.
    QList<int> targetIds;
    QStringList targetCaptions;
    // An index into the two lists, not a course id.
    int chosen = 0;
    SelectionListScrollerDialog* targetList = new SelectionListScrollerDialog(u"MY_COURSE_COPY_TO"_s, this);
};
