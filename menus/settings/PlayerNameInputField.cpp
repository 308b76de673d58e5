/*
 * Shortens an entered name to one line of limited length, stores it as the active player's name,
 * and counts words that NgWordChecker objects to.
 */
#include "menus/settings/PlayerNameInputField.h"

#include "core/kanji/LetterUtils.h"
#include "core/kanji/NgWordChecker.h"
#include "core/settings/SettingManager.h"
#include "ui/dialogs/ConfirmDialogManager.h"

QString PlayerNameInputField::Name()
{
    return SettingManager::Instance().GetActivePlayerName();
}

void PlayerNameInputField::DisplayText(const QString& entered)
{
    // Leaving the field untouched must not make "No Name" the player's name.
    if (entered == Name())
        return;
    const QString name = LetterUtils::CheckLineLength(
        LetterUtils::RemoveNewLines(entered), ParamTable::NumMaxCharactersInName,
        [](int limit) { ConfirmDialogManager::Instance().OpenLineLengthWarningDialog(limit); });
    SettingManager& settings = SettingManager::Instance();
    // The && raises the count for an objectionable word alone, and acceptable names do not reset
    // it: five are let through, the sixth locks editing.
    if (NgWordChecker::Instance().IsWordNg(name) && ++ngWordInputCount > MAX_ACCEPTABLE_NG_WORD_INPUT_COUNT)
        settings.SetPlayerNameEditLocked(true);
    settings.SetActivePlayerName(name);
}
