/*
 * Poses a skeleton and lists the pictures to paint for it. Slot states and the base pose hold what
 * callers set; clips on numbered tracks are laid over both, in ascending track order. Every change
 * of bones, clips or time goes through updatePose, which rebuilds the pose, while slots are
 * resolved on demand by shownIn. Layers then joins the two.
 */
#include "engine/rig/Rig.h"

#include "engine/rig/RigLibrary.h"

// Inside the initialisers `folder` is the parameter, without the slash that the member gains. The
// skeleton must be bound first, since the members after it are sized from it.
Rig::Rig(const QString& folder, QObject* parent)
    : SceneObject(parent), folder(folder + u'/'), skeleton(RigLibrary::Instance().GetSkeleton(folder)),
      slotStates(skeleton.Slots.size()), basePose(skeleton.RestPose()), pose(basePose)
{
}

template <class Value>
void Rig::changeSlot(const QString& slot, Value SlotState::*field, const Value& value)
{
    if (const int index = skeleton.FindSlot(slot); index >= 0) {
        slotStates[index].*field = value;
        emit lookChanged();
    }
}

void Rig::SetAttachment(const QString& slot, const QString& attachment)
{
    if (RigLibrary::Instance().HasPicture(folder + attachment, slot))
        changeSlot(slot, &SlotState::Attachment, attachment);
}

void Rig::SetSlotColor(const QString& slot, QColor color)
{
    changeSlot(slot, &SlotState::Color, color);
}

void Rig::SuppressSlot(const QString& slot)
{
    changeSlot(slot, &SlotState::IsSuppressed, true);
}

void Rig::ResetSlots()
{
    std::ranges::fill(slotStates, SlotState{});
    emit lookChanged();
}

QString Rig::ShownAttachment(const QString& slot) const
{
    const int index = skeleton.FindSlot(slot);
    return index < 0 ? QString() : shownIn(index);
}

QString Rig::shownIn(int slot) const
{
    if (slotStates[slot].IsSuppressed)
        return {};
    QString shown = slotStates[slot].Attachment;
    // The map runs from low to high, so the highest track naming this slot wins; a clip without an
    // entry passes on what lies below.
    for (const auto& [number, track] : tracks)
        shown = track.Clip->Attachments.value(slot, shown);
    return shown;
}

void Rig::SetBoneOffset(const QString& bone, Vec2 offset)
{
    if (const int index = skeleton.FindBone(bone); index >= 0) {
        // Counted from the rest, not from the present place, so repeated calls replace the offset
        // instead of adding up.
        basePose[index].X = skeleton.Bones[index].Rest.X + offset.x;
        basePose[index].Y = skeleton.Bones[index].Rest.Y + offset.y;
        updatePose();
    }
}

Vec2 Rig::BonePosition(const QString& bone) const
{
    const int index = skeleton.FindBone(bone);
    if (index < 0)
        return {};
    const QTransform world = skeleton.WorldTransforms(pose)[index];
    return {static_cast<float>(world.dx()), static_cast<float>(world.dy())};
}

void Rig::SetAnimation(int track, const QString& clip, bool loops)
{
    const auto found = skeleton.Clips.constFind(clip);
    if (found == skeleton.Clips.cend())
        return;
    tracks[track] = {&*found, loops};
    updatePose();
    // A clip can change attachments without moving a bone, which updatePose would not notice.
    emit lookChanged();
}

void Rig::ClearTrack(int track)
{
    tracks.erase(track);
    updatePose();
    emit lookChanged();
}

float Rig::Span() const
{
    return BonePosition(u"end_mark_right"_s).x - BonePosition(u"end_mark_left"_s).x;
}

std::vector<Rig::Layer> Rig::Layers() const
{
    const QTransform fromArt = QTransform::fromScale(1 / skeleton.ArtUnit, -1 / skeleton.ArtUnit);
    const std::vector<QTransform> atRest = skeleton.WorldTransforms(skeleton.RestPose());
    const std::vector<QTransform> now = skeleton.WorldTransforms(pose);
    std::vector<Layer> layers;
    for (int i = 0; i < std::ssize(skeleton.Slots); ++i) {
        const QString attachment = shownIn(i);
        if (attachment.isEmpty())
            continue;
        const Skeleton::Slot& slot = skeleton.Slots[i];
        // Qt applies the left factor first: art to skeleton with y flipped, into the bone's space
        // at rest, then out to where the bone is now.
        if (auto picture = RigLibrary::Instance().GetPicture(folder + attachment, slot.Name, slotStates[i].Color))
            layers.push_back({std::move(picture), fromArt * atRest[slot.Bone].inverted() * now[slot.Bone]});
    }
    return layers;
}

void Rig::Update(float seconds)
{
    if (tracks.empty())
        return;
    for (auto& [number, track] : tracks) {
        const float length = track.Clip->Seconds;
        track.Time += seconds;
        // With a length of 1.5, a time of 1.6 becomes 0.1 in a loop and 1.5 otherwise. A loop of
        // zero length stays at 0, as fmod by zero gives NaN.
        track.Time = track.Loops && length > 0 ? std::fmod(track.Time, length) : std::min(track.Time, length);
    }
    updatePose();
}

void Rig::updatePose()
{
    // Starting afresh from the base pose keeps clip movement from piling up.
    std::vector<BonePose> next = basePose;
    for (const auto& [number, track] : tracks) {
        for (const Skeleton::Curve& curve : track.Clip->Curves)
            curve.ApplyTo(next[curve.Bone], track.Time);
    }
    if (next != pose) {
        pose = std::move(next);
        emit lookChanged();
    }
}
