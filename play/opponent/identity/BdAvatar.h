/// A computer player's looks, drawn from its name with about the frequencies that people choose.
#pragma once

#include "core/avatar/AvatarPartTypeEntry.h"

struct BdAvatar {
    static BdAvatar FromName(const QString& nameSeed, const QString& gender);
    /// Of someone who never opened the avatar editor.
    static BdAvatar Default();

    AvatarPartMap Parts;
    AvatarColorMap Colors;

    bool operator==(const BdAvatar&) const = default;
};
