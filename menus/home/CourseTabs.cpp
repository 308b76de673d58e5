/*
 * Drives the switch between grades, genres and My Courses and fills the three pages. Choosing a
 * tab slides its group of buttons in and the others out and saves the choice, while tapping a
 * button only emits a signal, which MainPanel answers with a dialog. The grade page is worked out
 * when it is read; the other two are lists pushed into their controllers. Signals from the
 * settings and the My Course manager lead to the same update methods, so the pages follow changes
 * made elsewhere.
 */
#include "menus/home/CourseTabs.h"

#include "core/media/SpriteManager.h"
#include "core/mycourse/MyCourseParamManager.h"
#include "core/settings/SettingManager.h"

namespace {

// SetButtonClassification pairs this list with its groups by position, and TabIndex counts in it,
// so a new order here needs the same order there.
const QList<Classification> TABS{Classification::ByGrade, Classification::ByGenre, Classification::MyCourse};
/// A kanji of each grade, lowest first.
const QString SCHOOL_EMBLEMS = u"山海詩熊夢誕響魂潤鬱"_s;
const QString JLPT_EMBLEMS = u"山海夢湖響"_s;

CourseParam courseOf(Grade grade)
{
    return {.Classification = Classification::ByGrade, .Grade = grade};
}

} // namespace

CourseTabs::CourseTabs(QObject* parent)
    : SceneObject(parent),
      FixedGenreButtonController(new WideButtonController(Classification::ByGenre, GenreSelectButtonBase)),
      MyCourseButtonController(new WideButtonController(Classification::MyCourse, MyCourseSelectButtonBase))
{
    // The genre is turned into a course here, so that grades and genres leave through one signal.
    connect(FixedGenreButtonController, &WideButtonController::chosen, this,
            [this](const WideButtonParam& param) { emit categoryChosen(WideButton::GetCourseForGenre(param.Genre)); });
    connect(MyCourseButtonController, &WideButtonController::chosen, this,
            [this](const WideButtonParam& param) { emit myCourseChosen(param.MyCourseParam); });

    const SettingManager* settings = &SettingManager::Instance();
    connect(settings, &PlayerStore::gradesChanged, this, &CourseTabs::UpdateAll);
    connect(settings, &PlayerStore::recordsCleared, this, &CourseTabs::UpdateAll);
    connect(settings, &PlayerStore::myCourseUnfinishedSyncChanged, this, &CourseTabs::UpdateMyCourseSelectButtons);

    const MyCourseParamManager* myCourses = &MyCourseParamManager::Instance();
    connect(myCourses, &MyCourseParamManager::myCoursesChanged, this, &CourseTabs::UpdateMyCourseSelectButtons);
    connect(myCourses, &MyCourseParamManager::coursePlaced, MyCourseButtonController,
            &WideButtonController::GoToColumnOfCourseNo);
    connect(myCourses, &MyCourseParamManager::courseDeleted, this, &CourseTabs::UpdateMyCourseSelectButtons);
}

void CourseTabs::SetButtonClassification(Classification classification)
{
    const qsizetype target = TABS.indexOf(classification);
    if (target < 0 || classification == currentClassification)
        return;

    using enum ButtonBase::Side;
    const QList<ButtonBase*> groups{GradeSelectButtonBase, GenreSelectButtonBase, MyCourseSelectButtonBase};
    // The groups move as if they lay side by side: from tab 0 to tab 2, group 2 enters from the
    // right while 0 and 1 leave to the left.
    for (qsizetype tab = 0; tab < groups.size(); ++tab) {
        if (tab == target)
            groups[tab]->AppearFrom(target > TabIndex() ? Right : Left);
        else
            groups[tab]->DisappearTo(tab < target ? Left : Right);
    }
    SettingManager::Instance().SetCurrentClassification(classification);
    // Set after the loop, because TabIndex must still give the tab being left when the side of
    // entry is chosen.
    Set(currentClassification, classification);
}

void CourseTabs::UpdateGenreSelectButtons()
{
    QList<WideButtonParam> params;
    for (const Genre genre : WideButton::GetGenres())
        params.append({.Genre = genre});
    FixedGenreButtonController->SetParamList(params);
}

void CourseTabs::UpdateMyCourseSelectButtons()
{
    QList<WideButtonParam> params;
    for (const MyCoursePtr& course : MyCourseParamManager::Instance().GetAllMyCourseParams())
        params.append({.MyCourseParam = course});
    MyCourseButtonController->SetParamList(params);
    // Comes after the new list is in, since a deletion may have left fewer columns than before.
    MyCourseButtonController->GoToLastColumnIfNeeded();
}

void CourseTabs::UpdateAll()
{
    UpdateGradeSelectButtons();
    UpdateGenreSelectButtons();
    UpdateMyCourseSelectButtons();
}

QString CourseTabs::GradeButtonName(Grade grade)
{
    return u"grade_"_s + ParamTable::GradeToMemberName(grade);
}

int CourseTabs::TabIndex() const
{
    // None is not in TABS and gives -1, which is raised to 0, so QML gets a valid tab even before
    // one has been set.
    return std::max(static_cast<int>(TABS.indexOf(currentClassification)), 0);
}

QVariantList CourseTabs::GradeButtons()
{
    const SettingManager& settings = SettingManager::Instance();
    const QString& emblems =
        settings.GetKanjiGradeAssignment() == KanjiAssignment::Jlpt ? JLPT_EMBLEMS : SCHOOL_EMBLEMS;
    QVariantList buttons;
    for (const Grade grade : ParamTable::GetGrades()) {
        const Rank rank = settings.GetBattleRecord(courseOf(grade)).GetRank();
        // The size of the list so far is the position of the grade being added: the third grade
        // sees 2 and takes 詩 from the school set or 夢 from the JLPT set. Past the end of a set,
        // mid gives an empty emblem.
        buttons.append(QVariantMap{{u"name"_s, GradeButtonName(grade)},
                                   {u"emblem"_s, emblems.mid(buttons.size(), 1)},
                                   {u"captionKey"_s, ParamTable::GradeToKey(grade)},
                                   {u"subCaptionKey"_s, ParamTable::GradeToSubtitleKey(grade)},
                                   {u"rankIcon"_s, SpriteManager::GetRankIconSprite(rank)}});
    }
    return buttons;
}

void CourseTabs::OnTabChosen(int index)
{
    SetButtonClassification(TABS.value(index));
}

void CourseTabs::OnGradeButtonClicked(int index)
{
    emit categoryChosen(courseOf(ParamTable::GetGrades().value(index)));
}
