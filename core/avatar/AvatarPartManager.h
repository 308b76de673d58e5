/// The catalogue of avatar parts, the player's choice from it, and the short strings in which an avatar travels to
/// other players: "1:FaceDefault,2:HairDefault,…" for the parts and "1:18,2:0,…" for their colours.
#pragma once

#include "core/avatar/AvatarPartTypeEntry.h"
#include "engine/Service.h"

#include <QObject>
#include <optional>
#include <vector>

class AvatarPartManager : public QObject, public Service<AvatarPartManager> {
    Q_OBJECT

public:
    AvatarPartManager();

    QList<const AvatarPartTypeEntry*> GetAvatarPartTypeList(AvatarPartCategory category) const;
    /// Logs and gives null when the catalogue has no such part.
    const AvatarPartTypeEntry* GetEntryByTypeName(const QString& typeName) const;
    AvatarPartMap GetDefaultAvatarPartTypes() const;
    static AvatarColorMap GetDefaultAvatarPartColors();

    /// Reads the player's choice from the settings again.
    void LoadAvatarPartsAndColors();
    /// Null when the stored part is not in the catalogue.
    const AvatarPartTypeEntry* GetActiveAvatarPartType(AvatarPartCategory category) const;
    const AvatarPartMap& GetActiveAvatarPartTypes() const { return activeAvatarPartTypes; }
    const AvatarColorMap& GetActiveAvatarPartColors() const { return activeAvatarPartColors; }
    /// The active part's row in the whole catalogue, or -1.
    int GetCurrentEntryIndex(AvatarPartCategory category) const;
    void SetActiveAvatarPartType(AvatarPartCategory category, const AvatarPartTypeEntry& entry);
    void SetActiveAvatarPartColor(AvatarPartCategory category, AvatarPartColor color);

    /// A category that the map lacks is written with its default.
    static QString SerializeAvatarParts(const AvatarPartMap& parts);
    static QString SerializeAvatarColors(const AvatarColorMap& colors);
    /// The text comes from another player: items that are malformed, unknown or repeated are left out.
    /// A null text gives no map.
    static std::optional<AvatarPartMap> DeSerializeAvatarParts(const QString& text);
    static std::optional<AvatarColorMap> DeSerializeAvatarColors(const QString& text);

signals:
    /// The player chose a part or a colour: the leaderboard's copy is to be uploaded, and displays are out of date.
    void activeAvatarChanged();

private:
    const AvatarPartTypeEntry* find(const QString& typeName) const;

    std::vector<AvatarPartTypeEntry> catalogue;
    AvatarPartMap activeAvatarPartTypes;
    AvatarColorMap activeAvatarPartColors;
};
