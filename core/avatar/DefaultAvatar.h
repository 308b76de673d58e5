/// What a new player looks like, and what stands in for a part or a colour that is missing or unknown.
#pragma once

#include "core/Enums.h"
#include "engine/Text.h"

namespace DefaultAvatar {

inline QString PartType(AvatarPartCategory category)
{
    switch (category) {
    case AvatarPartCategory::Face: return u"FaceDefault"_s;
    case AvatarPartCategory::HairStyle: return u"HairDefault"_s;
    case AvatarPartCategory::Eye: return u"EyeDefault"_s;
    case AvatarPartCategory::EyeBrow: return u"EyebrowDefault"_s;
    case AvatarPartCategory::FacialHair: return u"FacialhairDefault"_s;
    case AvatarPartCategory::Glasses: return u"GlassesDefault"_s;
    }
    return {};
}

constexpr AvatarPartColor PartColor(AvatarPartCategory category)
{
    if (category == AvatarPartCategory::Face)
        return AvatarPartColor::Skin01;
    return category == AvatarPartCategory::Eye ? AvatarPartColor::Eye01 : AvatarPartColor::Hair01;
}

} // namespace DefaultAvatar
