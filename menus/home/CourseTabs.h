/// The middle of the home screen: the three-way switch and its pages of grades, genres and My Courses.
#pragma once

#include "menus/home/WideButtonController.h"

class CourseTabs : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseTabsLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(int TabIndex READ TabIndex NOTIFY changed)
    Q_PROPERTY(bool HasBattleRecords READ HasBattleRecords NOTIFY changed)
    Q_PROPERTY(QVariantList GradeButtons READ GradeButtons NOTIFY changed)
    Q_PROPERTY(ButtonBase* GradeGroup MEMBER GradeSelectButtonBase CONSTANT)
    Q_PROPERTY(ButtonBase* GenreGroup MEMBER GenreSelectButtonBase CONSTANT)
    Q_PROPERTY(ButtonBase* MyCourseGroup MEMBER MyCourseSelectButtonBase CONSTANT)
    Q_PROPERTY(WideButtonController* Genres MEMBER FixedGenreButtonController CONSTANT)
    Q_PROPERTY(WideButtonController* MyCourses MEMBER MyCourseButtonController CONSTANT)

public:
    explicit CourseTabs(QObject* parent);

    // Ignores a classification that has no tab, None included, as well as the one already shown.
    void SetButtonClassification(Classification classification);
    Classification GetCurrentClassification() const { return currentClassification; }

    // GradeButtons is worked out on each read, so telling QML to read it again is the whole
    // update.
    void UpdateGradeSelectButtons() { emit changed(); }
    void UpdateGenreSelectButtons();
    void UpdateMyCourseSelectButtons();
    void UpdateAll();

    /// The object name of a grade's button.
    static QString GradeButtonName(Grade grade);

    int TabIndex() const;
    bool HasBattleRecords() const { return currentClassification != Classification::MyCourse; }
    static QVariantList GradeButtons();
    Q_INVOKABLE void OnTabChosen(int index);
    // The index is a position in ParamTable::GetGrades, the order in which GradeButtons lists the
    // buttons.
    Q_INVOKABLE void OnGradeButtonClicked(int index);

    // The groups must stay declared above the controllers: members are initialised in the order of
    // declaration, and the constructor hands two of these groups to the controllers.
    ButtonBase* GradeSelectButtonBase = new ButtonBase(this);
    ButtonBase* GenreSelectButtonBase = new ButtonBase(this);
    ButtonBase* MyCourseSelectButtonBase = new ButtonBase(this);
    WideButtonController* FixedGenreButtonController;
    WideButtonController* MyCourseButtonController;

signals:
    /// A grade or a genre.
    void categoryChosen(const CourseParam& course);
    void myCourseChosen(const std::shared_ptr<MyCourseParam>& course);

private:
    // Stays None until the first SetButtonClassification, so that even the leftmost tab counts as
    // a change then and its page is made to appear.
    Classification currentClassification = Classification::None;
};
