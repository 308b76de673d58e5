/// The last dialog of every course: leave, play it again, or go on to the next. However it is closed, its closed
/// handler leaves the quiz screen; the buttons only tell the panel below what to start then.
#pragma once

#include "core/records/CourseParam.h"
#include "ui/dialogs/Dialog.h"

class CourseSource;

class CourseClearedDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseClearedDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool HasReplay READ hasReplay NOTIFY changed)
    Q_PROPERTY(bool HasNext MEMBER hasNext NOTIFY changed)
    Q_PROPERTY(bool IsNextEnabled READ isNextEnabled NOTIFY changed)

public:
    using Dialog::Dialog;

    /// `courseSource` may be null.
    void Setup(const QString& message, const CourseParam& course, bool yomiMode, CourseSource* courseSource);

    Q_INVOKABLE void OnReplaySelected();
    Q_INVOKABLE void OnNextSelected();

private:
    bool hasReplay() const { return source && courseParam.Classification != Classification::MyCourse; }
    bool isNextEnabled() const { return nextCourseIndex.has_value(); }
    void closeToStartAnother();

    CourseParam courseParam;
    CourseSource* source = nullptr;
    std::optional<int> nextCourseIndex;
    bool hasNext = false;
    bool isYomiMode = false;
};
