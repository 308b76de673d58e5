/*
 * Dresses a rig from a map of parts and a map of colours, and plays moods and pupil movements on
 * top. Changes of outfit are merged into the two maps by ApplyParts, and dress then rebuilds the
 * rig from them. ShowSinglePart goes round both maps. Moods and pupil movements are ignored until
 * dress has run once and set isSetup.
 */
#include "ui/avatar/AvatarDisplay.h"

#include "core/ParamTable.h"
#include "core/avatar/AvatarPartManager.h"
#include "engine/Log.h"

namespace {

const QString RESTORE_NORMAL_FACE = u"restoreNormalFace"_s;
/// Slots whose name contains this take the part's palette colour.
const QString PLAIN_SLOT_KEYWORD = u"plain"_s;
constexpr int FACE_TRACK = 0;
constexpr Vec2 PUPIL_REACH{0.2f, 0.13f};

} // namespace

AvatarDisplay::AvatarDisplay(QObject* parent) : Rig(u"Avatar"_s, parent) {}

void AvatarDisplay::Setup()
{
    restoreNormalFace();
    // Does nothing on the first call, since isSetup is still false; on a later one it brings the
    // pupils back to the centre.
    SetPupilPositionToDefault();
    LoadAndApplyParts();
}

void AvatarDisplay::LoadAndApplyParts()
{
    AvatarPartManager& manager = AvatarPartManager::Instance();
    manager.LoadAvatarPartsAndColors();
    SetAndApplyParts(manager.GetActiveAvatarPartTypes(), manager.GetActiveAvatarPartColors());
}

void AvatarDisplay::SetAndApplyParts(const AvatarPartMap& parts, const AvatarColorMap& colors)
{
    activeAvatarPartTypes = AvatarPartManager::Instance().GetDefaultAvatarPartTypes();
    activeAvatarPartColors = AvatarPartManager::GetDefaultAvatarPartColors();
    ApplyParts(parts, colors);
}

void AvatarDisplay::ApplyParts(const AvatarPartMap& parts, const AvatarColorMap& colors)
{
    for (const auto& [category, part] : parts.asKeyValueRange()) {
        // A null part leaves the category wearing what it wore before.
        if (part)
            activeAvatarPartTypes.insert(category, part);
        else
            Log::Warning(
                u"value is null skipped Key:%1, Value:"_s.arg(ParamTable::AvatarPartCategoryToString(category)));
    }
    activeAvatarPartColors.insert(colors);
    dress();
}

void AvatarDisplay::ApplyAttachment(const AvatarPartTypeEntry& part)
{
    // The map keeps only the address of `part`, and each later dress reads through it, so the
    // entry must outlive its being worn.
    ApplyParts({{part.Category, &part}}, {});
}

void AvatarDisplay::ApplyColorToAttachment(AvatarPartCategory category, AvatarPartColor color)
{
    ApplyParts({}, {{category, color}});
}

void AvatarDisplay::ShowSinglePart(const AvatarPartTypeEntry& part, AvatarPartColor color)
{
    // Neither the maps nor isSetup change here, so a later ApplyParts brings the full outfit back.
    ResetSlots();
    SetAttachment(u"face_top"_s, u"face_top_dummy"_s);
    attach(part, color);
}

// Always from scratch: the result then depends only on what is worn, not on the order in which it was put on.
void AvatarDisplay::dress()
{
    isSetup = true;
    ResetSlots();
    // The list is emptied as it is read, so that it ends up with the tracks of the new outfit
    // alone. Without the clearing, the animation of a part taken off would run on.
    for (const int track : std::exchange(partTracks, {}))
        ClearTrack(track);
    // Set before the parts, so that a part with an attachment for this slot replaces it.
    SetAttachment(u"mouth_top"_s, u"mouth_top_close03"_s);

    for (const auto& [category, part] : activeAvatarPartTypes.asKeyValueRange()) {
        if (!part)
            continue;
        attach(*part, activeAvatarPartColors.value(category));
        for (const QString& slot : part->SuppressedSlots)
            SuppressSlot(slot);
        for (const AnimationEntry& animation : part->AnimationEntries) {
            SetAnimation(animation.Track, animation.Animation, true);
            partTracks.append(animation.Track);
        }
    }
}

void AvatarDisplay::attach(const AvatarPartTypeEntry& part, AvatarPartColor color)
{
    for (const AttachmentEntry& entry : part.AttachmentEntries) {
        SetAttachment(entry.Slot, entry.Attachment);
        if (entry.Slot.contains(PLAIN_SLOT_KEYWORD))
            SetSlotColor(entry.Slot, ParamTable::AvatarPartTypeToColor(color));
    }
}

void AvatarDisplay::PlayAttackFace()
{
    playFace(u"attack"_s, 0);
}

void AvatarDisplay::PlayAttackedFace()
{
    playFace(u"attacked"_s, 0);
}

void AvatarDisplay::PlayHappyFace(float duration)
{
    playFace(u"happy"_s, duration);
}

void AvatarDisplay::PlaySadFace(float duration)
{
    playFace(u"sad"_s, duration);
}

void AvatarDisplay::playFace(const QString& clip, float duration)
{
    if (!isSetup)
        return;
    SetAnimation(FACE_TRACK, clip, false);
    if (duration != 0)
        Invoke(RESTORE_NORMAL_FACE, duration, [this] { restoreNormalFace(); });
}

void AvatarDisplay::restoreNormalFace()
{
    // A return still pending would otherwise clear a face played after this call.
    CancelInvoke(RESTORE_NORMAL_FACE);
    ClearTrack(FACE_TRACK);
}

void AvatarDisplay::SetPupilPosition(Vec2 offset)
{
    // NaN would pass through std::clamp unchanged and reach the bones.
    if (!isSetup || !offset.IsFinite())
        return;
    // The pen may be far outside its frame; the pupils stay in the eyes.
    const Vec2 shift{std::clamp(offset.x, -1.0f, 1.0f) * PUPIL_REACH.x,
                     std::clamp(offset.y, -1.0f, 1.0f) * PUPIL_REACH.y};
    // An offset of (2, -0.5) is clamped to (1, -0.5) and shifts this pupil by (0.2, -0.065).
    SetBoneOffset(u"pupil_left"_s, shift);
    SetBoneOffset(u"pupil_right"_s, -shift); // the right socket is the left one turned half round
}
