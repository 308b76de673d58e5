/// The player's progress at a glance: totals, a chart for each grade, and how the memorized kanji have grown.
#pragma once

#include "engine/Service.h"
#include "menus/records/KanjiMemorizeGradeChart.h"
#include "menus/records/LineGraph.h"
#include "ui/dialogs/Dialog.h"

class PlayRecordOverviewDialog : public Dialog, public Service<PlayRecordOverviewDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayRecordOverviewDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList Charts READ Charts NOTIFY changed)
    Q_PROPERTY(int ChartColumns READ ChartColumns NOTIFY changed)
    Q_PROPERTY(QVariantList Legend READ Legend CONSTANT)
    Q_PROPERTY(int NumBattlesFought READ NumBattlesFought NOTIFY changed)
    Q_PROPERTY(int NumKanjiWritten READ NumKanjiWritten NOTIFY changed)
    Q_PROPERTY(int ContinuousDays READ ContinuousDays NOTIFY changed)
    Q_PROPERTY(int MaxContinuousDays READ MaxContinuousDays NOTIFY changed)
    Q_PROPERTY(bool IsBestRun READ IsBestRun NOTIFY changed)
    Q_PROPERTY(LineGraph* WritingGraph MEMBER writingGraph CONSTANT)
    Q_PROPERTY(LineGraph* ReadingGraph MEMBER readingGraph CONSTANT)

public:
    /// Whether there is a graph to show.
    static bool IsWorthShowing();

    void Open() override;
    void OnDialogOpened() override;
    Q_INVOKABLE void OnChartClicked(int index);

    static QVariantList Charts();
    /// The English captions of school grades are spelt out ("Grade Pre-2"): they read at the small text size only in
    /// wider buttons. The levels (N5 to N1) take one row in every language.
    static int ChartColumns();
    static QVariantList Legend() { return KanjiMemorizeGradeChart::Legend(); }
    /// Won or lost, in every grade and genre.
    static int NumBattlesFought();
    static int NumKanjiWritten();
    static int ContinuousDays();
    static int MaxContinuousDays();
    static bool IsBestRun() { return ContinuousDays() > 1 && ContinuousDays() == MaxContinuousDays(); }

private:
    LineGraph* graphOf(bool isYomi) const { return isYomi ? readingGraph : writingGraph; }

    LineGraph* writingGraph = new LineGraph(LineGraph::GREEN, this);
    LineGraph* readingGraph = new LineGraph(LineGraph::BLUE, this);
};
