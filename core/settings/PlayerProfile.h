/// Who the player is and what they own: name, avatar, pens and papers, friend-battle keywords.
#pragma once

#include "core/settings/FlagsAndCounters.h"

struct AvatarPartTypeEntry;
struct ToolTypeEntry;

class PlayerProfile : public virtual FlagsAndCounters {
public:
    static constexpr int MAX_FRIEND_BATTLE_KEYWORD_HISITORIES = 3;

    /// "No Name" in place of a name that may not be shown; empty when there is none.
    QString GetPlayerName() const;
    /// Never empty.
    QString GetActivePlayerName() const;
    void SetActivePlayerName(const QString& name);
    bool GetPlayerNameEditLocked() const;
    void SetPlayerNameEditLocked(bool isLocked);

    QString GetAvatarPartType(AvatarPartCategory category) const;
    void SetAvatarPartType(AvatarPartCategory category, const AvatarPartTypeEntry& entry);
    AvatarPartColor GetAvatarPartColor(AvatarPartCategory category) const;
    void SetAvatarPartColor(AvatarPartCategory category, AvatarPartColor color);
    /// Free or bought.
    bool GetIsAvatarPartEnabled(const AvatarPartTypeEntry& entry) const;
    void SetIsAvatarPartEnabled(const AvatarPartTypeEntry& entry, bool isEnabled);

    /// Free or bought.
    bool GetIsToolEnabled(const ToolTypeEntry& entry) const;
    void SetIsToolEnabled(const ToolTypeEntry& entry, bool isEnabled);
    QString GetActivePenType() const;
    QString GetActivePaperType() const;
    void SetActivePenType(const ToolTypeEntry& entry);
    void SetActivePaperType(const ToolTypeEntry& entry);

    /// Always three, newest first; empty where there is none.
    QStringList GetFriendBattleKeywordHistories() const;
    void SetFriendBattleKeywordHistories(const QStringList& keywords);
    static QString GetFriendBattleKeywordHistoryKey(int index);

private:
    void markPlayerInfoModified();
};
