/*
 * Turns a name into a face: drawParts picks the parts and drawColor the colours, all from one
 * NameDraws that starts afresh from the name. The same name and gender therefore give the same
 * looks, whatever else was drawn for the player. The order and number of draws are part of the
 * result, so an extra draw changes whatever is drawn after it.
 */
#include "play/opponent/identity/BdAvatar.h"

#include "core/avatar/AvatarPartManager.h"
#include "engine/Text.h"
#include "play/opponent/identity/NameDraws.h"

#include <array>

namespace {

using enum AvatarPartCategory;

constexpr int BOY_PERCENT = 39;
constexpr int HUMAN_FACE_PERCENT = 90;
constexpr int FACIAL_HAIR_PERCENT = 30;
constexpr int HAIRLESS_ANIMAL_PERCENT = 75;
constexpr int NO_GLASSES_PERCENT = 60;

constexpr std::array<QStringView, 8> ANIMAL_FACES{u"FaceBackCat", u"FaceWhiteCat", u"FaceChick", u"FaceCoala",
                                                  u"FaceDog",     u"FaceFrog",     u"FacePanda", u"FaceBackCat"};

/// Nine colours from `First` on, each with the highest draw out of a hundred that gives it.
struct Palette {
    AvatarPartColor First;
    // Must rise and end at 99, the highest draw; otherwise a draw could land beyond the ninth
    // colour.
    std::array<int, 9> LastDraws;
};
constexpr Palette SKIN{AvatarPartColor::Skin01, {19, 39, 64, 88, 94, 96, 97, 98, 99}};
constexpr Palette HAIR{AvatarPartColor::Hair01, {29, 44, 52, 60, 68, 76, 84, 92, 99}};
constexpr Palette EYES{AvatarPartColor::Eye01, {29, 49, 59, 74, 79, 84, 89, 94, 99}};
constexpr Palette GLASSES{AvatarPartColor::Glasses01, {34, 49, 59, 74, 79, 84, 89, 94, 99}};

AvatarPartColor drawColor(const Palette& palette, NameDraws& draws)
{
    // Finds the first limit not below the draw. For SKIN a draw of 19 gives index 0 and a draw of
    // 20 gives index 1, so the first colour has 20 chances in a hundred. The index is added to
    // `First`, which relies on the palette's colours being consecutive in the enum.
    const auto index = std::ranges::lower_bound(palette.LastDraws, draws.Next(0, 100)) - palette.LastDraws.begin();
    return static_cast<AvatarPartColor>(static_cast<int>(palette.First) + index);
}

AvatarPartMap drawParts(const QString& gender, NameDraws& draws)
{
    const AvatarPartManager& catalogue = AvatarPartManager::Instance();
    const AvatarPartMap defaults = catalogue.GetDefaultAvatarPartTypes();
    const auto oneOf = [&](const QString& prefix, int first, int last) {
        return catalogue.GetEntryByTypeName(prefix + QString::number(draws.Next(first, last + 1)));
    };

    AvatarPartMap parts = defaults;
    // A stated gender settles this without using up a draw; only an unstated one rolls for it.
    const bool isBoy = gender == u"b" || (gender != u"g" && draws.Next(0, 100) < BOY_PERCENT);
    const bool isAnimal = draws.Next(0, 100) >= HUMAN_FACE_PERCENT;
    parts[Face] = isAnimal ? catalogue.GetEntryByTypeName(ANIMAL_FACES[draws.Peek(0, ANIMAL_FACES.size())].toString())
                           : oneOf(u"FaceNormal0"_s, 1, 4);
    parts[EyeBrow] = oneOf(u"Eyebrow0"_s, 2, 5);
    parts[HairStyle] = isBoy ? oneOf(u"HairBoy0"_s, 1, 7) : oneOf(u"HairGirl0"_s, 1, 9);
    parts[Eye] = isBoy ? oneOf(u"EyeBoy0"_s, 1, 3) : oneOf(u"EyeGirl0"_s, 1, 4);
    if (isBoy && draws.Next(0, 100) < FACIAL_HAIR_PERCENT)
        parts[FacialHair] = oneOf(u"Facialhair0"_s, 1, 6);
    if (isAnimal && draws.Peek(0, 100) < HAIRLESS_ANIMAL_PERCENT) {
        parts[HairStyle] = defaults[HairStyle];
        // Moves past the number just peeked at. An animal that keeps its hair does not advance, so
        // the glasses draw below reads that same number, which is 75 or more and so always passes
        // the limit of 60.
        draws.Advance();
    }
    if (draws.Next(0, 100) >= NO_GLASSES_PERCENT)
        parts[Glasses] = oneOf(u"GlassesNormal0"_s, 1, 5);
    return parts;
}

} // namespace

BdAvatar BdAvatar::FromName(const QString& nameSeed, const QString& gender)
{
    NameDraws draws(nameSeed);
    BdAvatar avatar{drawParts(gender, draws), {}};
    avatar.Colors[Face] = drawColor(SKIN, draws);
    // One draw serves all three, so that brows and beard match the hair.
    const AvatarPartColor hair = drawColor(HAIR, draws);
    for (const AvatarPartCategory category : {HairStyle, EyeBrow, FacialHair})
        avatar.Colors[category] = hair;
    avatar.Colors[Eye] = drawColor(EYES, draws);
    avatar.Colors[Glasses] = drawColor(GLASSES, draws);
    return avatar;
}

BdAvatar BdAvatar::Default()
{
    BdAvatar avatar{AvatarPartManager::Instance().GetDefaultAvatarPartTypes(),
                    AvatarPartManager::GetDefaultAvatarPartColors()};
    avatar.Colors[Glasses] = GLASSES.First;
    return avatar;
}
