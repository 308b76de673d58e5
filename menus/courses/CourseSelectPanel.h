/// The course select screen: the numbered courses of a grade or of the introduction, the active one on a card, and
/// the random and weak-letter courses. When the quiz screen returns, it starts what the result asked for.
#pragma once

#include "engine/Service.h"
#include "menus/courses/CourseDetailDialog.h"
#include "menus/courses/CourseListTable.h"
#include "play/results/CourseSource.h"
#include "ui/panels/Panel.h"
#include "ui/panels/PanelCaption.h"

class CourseSelectPanel : public Panel, public CourseSource, public Service<CourseSelectPanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseSelectPanelLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(PanelCaption* Caption MEMBER caption CONSTANT)
    Q_PROPERTY(CourseDetailDialog* Detail MEMBER detail CONSTANT)
    Q_PROPERTY(QVariantList CourseButtons READ CourseButtons NOTIFY courseButtonsChanged)
    Q_PROPERTY(int ActiveCourseIndex READ GetActiveCourseIndex NOTIFY changed)
    Q_PROPERTY(bool HasPrevCourse READ DoesPrevCourseExist NOTIFY changed)
    Q_PROPERTY(bool HasNextCourse READ DoesNextCourseExist NOTIFY changed)
    Q_PROPERTY(bool IsByGrade READ IsByGrade NOTIFY changed)
    Q_PROPERTY(bool HasWeakLetters READ HasWeakLetters NOTIFY changed)

public:
    static inline const QString FIRST_COURSE_SELECT_PANEL_KEY = u"FIRST_COURSE_SELECT_PANEL_TUTORIAL"_s;
    static inline const QString FIRST_COURSE_SELECT_PANEL_INTRO_KEY = u"FIRST_INTRO_SELECT_PANEL_INTRO_TUTORIAL"_s;

    CourseSelectPanel() : Panel(u"CourseSelectPanel"_s) {}

    void SetCaption(Classification classification, Grade grade, Genre genre);
    void Load(Classification classification, Grade grade, Genre genre);
    QList<CourseParam> GetNormalCourses(Classification classification, Grade grade, Genre genre);

    void ShowCourse(int courseIndex);
    Q_INVOKABLE void ShowNextCourse() { ShowCourse(activeCourseIndex + 1); }
    Q_INVOKABLE void ShowPrevCourse() { ShowCourse(activeCourseIndex - 1); }
    Q_INVOKABLE void OnCourseButtonClicked(int index);
    void OnOtherAppButtonPressed();
    Q_INVOKABLE void OpenPlayRecordByGradeDialog() const;

    Q_INVOKABLE void LoadActiveWritingTestCourse() { startListedCourse(activeCourseIndex, false); }
    Q_INVOKABLE void LoadActiveReadingTestCourse() { startListedCourse(activeCourseIndex, true); }
    Q_INVOKABLE void LoadActivePracticeCourse();
    /// A course of the grade that is not in the list, by its type.
    Q_INVOKABLE void StartFixedCourse(const QString& type);
    void SetQuestionLetterAndStartCourse(CourseParam course, bool isYomiMode);

    void RefreshAllButtons();
    int GetActiveCourseIndex() const { return activeCourseIndex; }
    bool DoesPrevCourseExist() const { return activeCourseIndex > 0; }
    bool DoesNextCourseExist() const { return isListed(activeCourseIndex + 1); }
    bool IsByGrade() const { return category.Classification == Classification::ByGrade; }
    bool HasWeakLetters() const { return !weakLetters.isEmpty(); }
    /// A column of course buttons holds at most this many.
    static constexpr int MOST_ROWS = 5;
    /// How many rows `count` course buttons take in a grid `room` high: as many as it holds with each button's kanji
    /// in sight, at most five, then as few as hold the columns those need, so that the last column is as full as the
    /// others can leave it; and never a button alone in a column of its own where fewer rows avoid that.
    Q_INVOKABLE static int RowsFor(int count, qreal room);
    /// How tall a row of the course buttons is in a grid `room` high of `rows` rows: a column of them shares it, but
    /// no row grows past a button's natural height, so that on a tall screen the list stands at the top with the room
    /// left below.
    Q_INVOKABLE static qreal RowHeight(qreal room, int rows);
    /// Whether a button in a row `rowHeight` high shows its kanji under its number.
    Q_INVOKABLE static bool ShowsLetters(qreal rowHeight);
    /// What CourseNavigationButton.qml shows for each course, then for the other app if it is offered.
    QVariantList CourseButtons() const;

    void OnPanelShowing() override;
    void OnPanelShown() override;
    void OnPanelReshown() override;
    void OnCourseEnded() override;

    void ScheduleReplay(const CourseParam& course, bool isYomiMode) override;
    void ScheduleCourse(int courseIndex) override;
    void ClearScheduledCourse() override { scheduled.reset(); }
    void RefreshCourseButtons() override { RefreshAllButtons(); }
    bool HasCourseList() const override { return true; }
    std::optional<int> FindNextCourseIndex() const override;
    void SetActiveCourseIndexToNext() override { setActiveCourseIndex(activeCourseIndex + 1); }

signals:
    void courseButtonsChanged();
    /// The grid is to bring the active course into sight.
    void activeCourseShown(bool isNewList);

private:
    bool isListed(int index) const { return index >= 0 && index < courses.size(); }
    bool offersOtherApp() const;
    QStringList lettersOf(const CourseParam& course) const;
    void setActiveCourseIndex(int index);
    void startListedCourse(int index, bool isYomiMode);
    void startCourse(const CourseParam& course, bool isYomiMode);
    void showTutorialIfNeeded();

    PanelCaption* caption = new PanelCaption(this);
    CourseDetailDialog* detail = new CourseDetailDialog(this);
    CourseListTable courseListTable;
    /// The classification, grade and genre that are loaded.
    CourseParam category;
    QList<CourseParam> courses;
    QStringList weakLetters;
    int activeCourseIndex = 0;
    /// What follows when the quiz screen returns, in the mode below.
    std::optional<CourseParam> scheduled;
    bool isLastPlayedYomiMode = false;
};
