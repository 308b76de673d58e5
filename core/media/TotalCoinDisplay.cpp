/*
 * Shows the manager's shared count as text with separators, renews it on request and passes the
 * wiggle on to QML.
 */
#include "core/media/TotalCoinDisplay.h"

#include "core/media/TotalCoinDisplayManager.h"
#include "core/settings/SettingManager.h"

TotalCoinDisplay::TotalCoinDisplay(QObject* parent) : QObject(parent)
{
    const auto* manager = &TotalCoinDisplayManager::Instance();
    connect(manager, &TotalCoinDisplayManager::updateRequested, this, &TotalCoinDisplay::UpdateNumCoinText);
    connect(manager, &TotalCoinDisplayManager::wiggleRequested, this,
            &TotalCoinDisplay::UpdateNumCoinTextWithAnimation);
    // The signals only report later changes, so a new display has to fetch the current count
    // itself.
    UpdateNumCoinText();
}

void TotalCoinDisplay::UpdateNumCoinText()
{
    numCoinText = ParamTable::GetCommaStrFromNumber(TotalCoinDisplayManager::Instance().ShownCoins());
    emit changed();
}
