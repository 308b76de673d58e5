/*
 * Clears the choice at each opening and, on yes, runs the bad handler for 0 to 3 stars or the good
 * one from 4, then closes.
 */
#include "ui/review/DummyRateDialog.h"

#include "core/cloud/AnalyticsManager.h"

void DummyRateDialog::Open()
{
    Set(selectedStarId, 0);
    Dialog::Open();
}

void DummyRateDialog::OnYesButtonSelected()
{
    constexpr int FEWEST_GOOD_STARS = 4;
    RunHandler(selectedStarId < FEWEST_GOOD_STARS ? OnBadStarClickedHandler : OnGoodStarClickedHandler);
    AnalyticsManager::Instance().RecordRateResponse(u"rated_%1"_s.arg(selectedStarId));
    Close();
}
