/// How a course is posed in training: in what order, from where, how many questions, and which ones first.
#pragma once

#include "core/records/MyCourseParam.h"
#include "ui/selection/OpenLocalSelectionListButton.h"

// The settings are split over two holders: the priority lives in the button, the rest in the
// draft. A new setting must be handled in both Setup and Submit.
class MyCourseDetailSettingDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyCourseDetailSettingDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString CourseTitle READ CourseTitle NOTIFY changed)
    Q_PROPERTY(bool IsSequential READ IsSequential NOTIFY changed)
    Q_PROPERTY(int NumQuestions READ NumQuestions NOTIFY changed)
    Q_PROPERTY(int StartNo READ StartNo NOTIFY changed)
    Q_PROPERTY(SceneObject* PriorityButton READ PriorityButton CONSTANT)

public:
    using Dialog::Dialog;

    void Setup(const MyCourseParam& course);

    Q_INVOKABLE void SetSequential(bool isSequential);
    Q_INVOKABLE void OnNumQuestionSubmitted(const QString& text);
    Q_INVOKABLE void OnStartNoSubmitted(const QString& text);
    Q_INVOKABLE void Submit();

    QString CourseTitle() const;
    bool IsSequential() const { return draft.PoseOrder == MyCoursePoseOrder::Sequential; }
    int NumQuestions() const { return draft.NumQuestions; }
    int StartNo() const { return draft.StartNo; }
    SceneObject* PriorityButton() const { return priorityButton; }

private:
    // Puts a typed number into field, kept within lowest and the number of questions the course
    // has, and warns when the result differs from the input. Pass a member of draft, as the limit
    // is taken from there.
    void takeNumber(int& field, const QString& text, int lowest);

    // A copy, whose Id leads Submit back to the stored record.
    MyCourseParam draft;
    OpenLocalSelectionListButton* priorityButton = new OpenLocalSelectionListButton(u"QUESTION_PRIORITY"_s, this);
};
