/*
 * Shows the player's progress as totals, one chart per grade and two growth graphs, one for
 * writing and one for reading. Opening the dialog empties both graphs and activates those with
 * enough records; the lines themselves are drawn a moment after the dialog reports that it has
 * opened. The figures are not kept here but read from the settings store on request, so the
 * changed signal is what brings a reopened view up to date. A click on a chart leads on to the
 * dialog for that grade.
 */
#include "menus/records/PlayRecordOverviewDialog.h"

#include "core/MenuStringManager.h"
#include "core/cloud/AnalyticsManager.h"
#include "core/settings/SettingManager.h"
#include "menus/records/PlayRecordByGradeDialog.h"

namespace {

constexpr float GRAPH_DELAY = 0.1f;

bool hasGraph(bool isYomi)
{
    // With no record or just one there is no line to draw, so two records are the least that count
    // as a graph.
    return SettingManager::Instance().GetNumMemorizedKanjiRecords(isYomi).size() > 1;
}

int numBattles(const CourseParam& course)
{
    const BattleRecord record = SettingManager::Instance().GetBattleRecord(course);
    return record.WinCount + record.LossCount;
}

} // namespace

bool PlayRecordOverviewDialog::IsWorthShowing()
{
    return hasGraph(false) || hasGraph(true);
}

void PlayRecordOverviewDialog::Open()
{
    // False stands for writing and true for reading, as in graphOf. The empty list removes the
    // lines of an earlier opening, which would otherwise stay until the delayed drawing.
    for (const bool isYomi : {false, true}) {
        graphOf(isYomi)->DrawGraph({});
        graphOf(isYomi)->SetActive(hasGraph(isYomi));
    }
    emit changed();
    Dialog::Open();
    AnalyticsManager::Instance().RecordDialogOpen(u"PlayRecordOverviewDialog"_s);
}

void PlayRecordOverviewDialog::OnDialogOpened()
{
    Dialog::OnDialogOpened();
    Invoke(u"postSetupLineGraphs"_s, GRAPH_DELAY, [this] {
        for (const bool isYomi : {false, true}) {
            QList<KanjiNumRecord> records = SettingManager::Instance().GetNumMemorizedKanjiRecords(isYomi);
            // The list is a local copy, so turning it round leaves the stored order alone.
            std::ranges::reverse(records);
            graphOf(isYomi)->DrawGraph(records);
        }
    });
}

void PlayRecordOverviewDialog::OnChartClicked(int index)
{
    // The index counts along GetGrades, the list that Charts also follows, so the two must keep
    // the same order. Setup comes first so that the dialog opens on the grade clicked.
    PlayRecordByGradeDialog::Instance().Setup(ParamTable::GetGrades().value(index));
    PlayRecordByGradeDialog::Instance().Open();
}

int PlayRecordOverviewDialog::ChartColumns()
{
    // The levels read alike and short in every language; a school grade's English caption is spelt out.
    const bool isSpeltOut = SettingManager::Instance().GetKanjiGradeAssignment() != KanjiAssignment::Jlpt &&
                            MenuStringManager::Instance().GetMenuLanguage() == Language::En;
    return isSpeltOut ? 3 : 5;
}

QVariantList PlayRecordOverviewDialog::Charts()
{
    QVariantList charts;
    std::ranges::transform(ParamTable::GetGrades(), std::back_inserter(charts), KanjiMemorizeGradeChart::Describe);
    return charts;
}

int PlayRecordOverviewDialog::NumBattlesFought()
{
    int count = 0;
    // Each course adds its wins and losses: 3 won and 2 lost make 5.
    for (const Grade grade : ParamTable::GetGrades())
        count += numBattles({.Classification = Classification::ByGrade, .Grade = grade});
    for (const Genre genre : ParamTable::GetGenres())
        count += numBattles({.Classification = Classification::ByGenre, .Genre = genre});
    return count;
}

int PlayRecordOverviewDialog::NumKanjiWritten()
{
    return SettingManager::Instance().GetNumTotalWroteKanji();
}

int PlayRecordOverviewDialog::ContinuousDays()
{
    return SettingManager::Instance().GetContinuousPlayDays();
}

int PlayRecordOverviewDialog::MaxContinuousDays()
{
    return SettingManager::Instance().GetMaxContinuousPlayDays();
}
