/*
 * Copies the coin count from the store at the moments when it should become visible, then tells
 * the displays to read it.
 */
#include "core/media/TotalCoinDisplayManager.h"

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"

TotalCoinDisplayManager::TotalCoinDisplayManager() : shownCoins(SettingManager::Instance().GetNumCoins())
{
    const SettingManager* settings = &SettingManager::Instance();
    connect(&MenuStringManager::Instance(), &MenuStringManager::playerDataReplaced, this,
            &TotalCoinDisplayManager::UpdateDisplay);
    connect(settings, &PlayerStore::recordsCleared, this, &TotalCoinDisplayManager::UpdateDisplay);
    connect(settings, &PlayerStore::settingChanged, this, [this](const QString& key) {
        // Other settings leave the count alone.
        if (key == u"PLAYER")
            UpdateDisplay();
    });
}

void TotalCoinDisplayManager::UpdateDisplay()
{
    // The count must be stored before the signal, because the displays read `ShownCoins` in
    // response.
    shownCoins = SettingManager::Instance().GetNumCoins();
    emit updateRequested();
}
