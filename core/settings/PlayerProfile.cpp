/*
 * Keeps the player's name, avatar, tools and battle keywords as single values in the account
 * store. Getters fill gaps with defaults without storing them. Changes to the name or the worn
 * avatar parts also raise the dirty flags for the leaderboard and the comments, while ownership
 * flags and the choice of pen or paper do not. Screens hear of a new name through a signal sent
 * last.
 */
#include "core/settings/PlayerProfile.h"

#include "core/MenuStringManager.h"
#include "core/ParamTable.h"
#include "core/avatar/AvatarPartTypeEntry.h"
#include "core/avatar/DefaultAvatar.h"
#include "core/kanji/NgWordChecker.h"
#include "core/tools/ToolTypeEntry.h"

namespace {

const QString NAME = u"P_1_NAME"_s;
const QString NAME_EDIT_LOCKED = u"NAME_EDIT_LOCKED"_s;
const QString ACTIVE_PEN = u"P_1ACTIVE_PEN_TYPE"_s;
const QString ACTIVE_PAPER = u"P_1ACTIVE_PAPER_TYPE"_s;
const QString PART_TYPE = u"_AVATAR_PART_TYPE"_s;
const QString PART_COLOR = u"_AVATAR_PART_COLOR"_s;

// Serves two kinds of key: with `PART_TYPE` or `PART_COLOR` it names what is worn, and with an
// entry's type the flag that the part is owned. Changing the format would orphan saved avatars and
// purchases.
QString avatarKey(AvatarPartCategory category, const QString& suffix)
{
    return u"P_1"_s + ParamTable::AvatarPartCategoryToString(category) + suffix;
}

QString toolKey(const ToolTypeEntry& entry)
{
    return u"P_1"_s + entry.Type;
}

} // namespace

QString PlayerProfile::GetPlayerName() const
{
    const QString name = account.GetString(NAME);
    // A locked name is hidden even when it is empty, so the result is then "No Name" and not an
    // empty text. The stored name is left alone and shows again once the lock is lifted, provided
    // the word check accepts it.
    const bool isHidden = GetPlayerNameEditLocked() || (!name.isEmpty() && NgWordChecker::Instance().IsWordNg(name));
    return isHidden ? ParamTable::NO_NAME : name;
}

QString PlayerProfile::GetActivePlayerName() const
{
    const QString name = GetPlayerName();
    return name.isEmpty() ? ParamTable::NO_NAME : name;
}

void PlayerProfile::SetActivePlayerName(const QString& name)
{
    // Stored before the texts are rebuilt, since `MenuStringManager` gets the name by calling back
    // into `GetPlayerName`.
    account.SetString(NAME, name);
    markPlayerInfoModified();
    MenuStringManager::Instance().UpdateCurrentSettingStrings();
    MenuStringManager::Instance().UpdateMenuStrings();
    emit playerNameChanged();
}

bool PlayerProfile::GetPlayerNameEditLocked() const
{
    return account.GetFlag(NAME_EDIT_LOCKED);
}

void PlayerProfile::SetPlayerNameEditLocked(bool isLocked)
{
    account.SetFlag(NAME_EDIT_LOCKED, isLocked);
}

QString PlayerProfile::GetAvatarPartType(AvatarPartCategory category) const
{
    const QString type = account.GetString(avatarKey(category, PART_TYPE));
    return type.isEmpty() ? DefaultAvatar::PartType(category) : type;
}

void PlayerProfile::SetAvatarPartType(AvatarPartCategory category, const AvatarPartTypeEntry& entry)
{
    account.SetString(avatarKey(category, PART_TYPE), entry.Type);
    markPlayerInfoModified();
}

AvatarPartColor PlayerProfile::GetAvatarPartColor(AvatarPartCategory category) const
{
    const int absent = static_cast<int>(DefaultAvatar::PartColor(category));
    return static_cast<AvatarPartColor>(account.GetInt(avatarKey(category, PART_COLOR), absent));
}

void PlayerProfile::SetAvatarPartColor(AvatarPartCategory category, AvatarPartColor color)
{
    // The colour is saved as its enum number, so renumbering `AvatarPartColor` would recolour
    // existing avatars.
    account.SetInt(avatarKey(category, PART_COLOR), static_cast<int>(color));
    markPlayerInfoModified();
}

bool PlayerProfile::GetIsAvatarPartEnabled(const AvatarPartTypeEntry& entry) const
{
    // The unlock mode and a zero price answer without the store, so neither leaves an ownership
    // flag behind.
    return ParamTable::Instance().IsForceUnlockAllAvatarPartMode || entry.Price == 0 ||
           account.GetFlag(avatarKey(entry.Category, entry.Type));
}

void PlayerProfile::SetIsAvatarPartEnabled(const AvatarPartTypeEntry& entry, bool isEnabled)
{
    account.SetFlag(avatarKey(entry.Category, entry.Type), isEnabled);
}

bool PlayerProfile::GetIsToolEnabled(const ToolTypeEntry& entry) const
{
    return ParamTable::Instance().IsForceUnlockAllPenAndBgPaperMode || entry.Price == 0 ||
           account.GetFlag(toolKey(entry));
}

void PlayerProfile::SetIsToolEnabled(const ToolTypeEntry& entry, bool isEnabled)
{
    account.SetFlag(toolKey(entry), isEnabled);
}

QString PlayerProfile::GetActivePenType() const
{
    return account.GetString(ACTIVE_PEN);
}

QString PlayerProfile::GetActivePaperType() const
{
    return account.GetString(ACTIVE_PAPER);
}

void PlayerProfile::SetActivePenType(const ToolTypeEntry& entry)
{
    account.SetString(ACTIVE_PEN, entry.Type);
}

void PlayerProfile::SetActivePaperType(const ToolTypeEntry& entry)
{
    account.SetString(ACTIVE_PAPER, entry.Type);
}

QStringList PlayerProfile::GetFriendBattleKeywordHistories() const
{
    QStringList keywords;
    for (int i = 0; i < MAX_FRIEND_BATTLE_KEYWORD_HISITORIES; ++i)
        keywords << account.GetString(GetFriendBattleKeywordHistoryKey(i));
    return keywords;
}

void PlayerProfile::SetFriendBattleKeywordHistories(const QStringList& keywords)
{
    // Slots past the end of a shorter list keep their old keywords, and entries past the third are
    // dropped. To empty the history, pass three empty texts.
    for (int i = 0; i < keywords.size() && i < MAX_FRIEND_BATTLE_KEYWORD_HISITORIES; ++i)
        account.SetString(GetFriendBattleKeywordHistoryKey(i), keywords[i]);
}

QString PlayerProfile::GetFriendBattleKeywordHistoryKey(int index)
{
    return u"P_1_FRIEND_BATTLE_KEYWORD_%1"_s.arg(index);
}

void PlayerProfile::markPlayerInfoModified()
{
    SetLeaderBoardPlayerInfoDirtyFlag(true);
    SetKakuCommentPlayerInfoDirtyFlag(true);
}
