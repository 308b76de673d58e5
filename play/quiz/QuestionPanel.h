/// The quiz screen. It holds the course and the layout, and owns those who do the work: the question cycle, the aids
/// around the frame, the end of the course, and a `PlayMode` for training or battle.
#pragma once

#include "core/questions/QuestionLoader.h"
#include "core/records/CourseParam.h"
#include "engine/Service.h"
#include "engine/scene/ObjectList.h"
#include "play/quiz/CourseEnding.h"
#include "play/quiz/PlayMode.h"
#include "play/quiz/QuestionCycle.h"
#include "play/quiz/WritingAids.h"
#include "ui/panels/Panel.h"
#include "ui/panels/PanelCaption.h"

class CourseSource;

class QuestionPanel : public Panel, public Service<QuestionPanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(QuestionPanelLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(PanelCaption* Caption MEMBER Caption CONSTANT)
    Q_PROPERTY(QuestionCycle* Cycle MEMBER Cycle CONSTANT)
    Q_PROPERTY(WritingAids* Aids MEMBER Aids CONSTANT)
    Q_PROPERTY(ObjectList* Objects MEMBER objects CONSTANT)
    Q_PROPERTY(SceneObject* Mode READ Mode NOTIFY changed)
    Q_PROPERTY(QRectF PlateRect READ PlateRect NOTIFY changed)
    Q_PROPERTY(bool IsBattle READ IsBattle NOTIFY changed)
    Q_PROPERTY(bool IsBackButtonEnabled MEMBER isBackButtonEnabled NOTIFY changed)

public:
    QuestionPanel();
    ~QuestionPanel() override;

    void SetCourseParam(const CourseParam& param, bool yomiMode);
    const CourseParam& GetCourseParam() const { return courseParam; }
    bool IsYomiMode() const { return isYomiMode; }
    /// By the course's type.
    bool IsBattle() const;
    void StartCourse();

    void StartNextQuestion() { Cycle->StartNextQuestion(); }
    /// Fills `Loader` with the course's questions, less those that could not be answered.
    void LoadQuestions();
    /// After the last question: books the course and has the mode show its result.
    void EndCourse();

    void GoBack(bool isForced) override;
    void OpenQuitConfirmDialog();
    /// Ends the course wherever it is, closes the dialogs and leaves the screen.
    void HidePanel();
    void SetBackButtonEnabled(bool enabled) { Set(isBackButtonEnabled, enabled); }

    /// Null between courses.
    PlayMode* Mode() const { return mode; }
    /// The panel below, if it starts courses.
    CourseSource* Source() const;
    /// Shows an object over the whole screen, by its sorting layer, until it is destroyed.
    template <class T>
    T* Show(T* object)
    {
        return objects->Add(object);
    }

    // The rows above the frames, on the stage.
    /// Between the header and the plate; only a battle's has room for anything.
    QRectF ScoreGaugeRect() const;
    QRectF PlateRect() const;
    float getUpperContentsHeightRatio() const;

    QuestionLoader Loader;
    LetterFrameLayouter Layouter;
    PanelCaption* Caption = new PanelCaption(this);
    QuestionCycle* Cycle = new QuestionCycle(*this);
    WritingAids* Aids = new WritingAids(*this);
    CourseEnding* Ending = new CourseEnding(*this);

private:
    void OnPanelShowing() override;
    void OnPanelShown() override;
    void OnPanelHidden() override;
    void quitCourse();
    void clearCourse();

    ObjectList* objects = new ObjectList(this);
    PlayMode* mode = nullptr;
    CourseParam courseParam;
    bool isYomiMode = false;
    bool isBackButtonEnabled = false;
    bool hasQuit = false;
};
