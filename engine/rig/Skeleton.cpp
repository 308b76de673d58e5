/*
 * Turns a skeleton's JSON into bones, slots and clips, and computes poses from them. Names are
 * resolved to indexes while reading, so bones come first, then slots, then clips. A pose runs
 * parallel to `Bones`: it starts as the rest pose, curves change it for a moment in time, and
 * WorldTransforms turns it into matrices.
 */
#include "engine/rig/Skeleton.h"

#include "engine/Log.h"

#include <QJsonArray>

namespace {

// Pairs each JSON key with its field, so that rest poses and clip curves are read by the same
// loop.
constexpr std::pair<QStringView, float BonePose::*> CHANNELS[] = {
    {u"X", &BonePose::X},           {u"Y", &BonePose::Y},           {u"Angle", &BonePose::Angle},
    {u"ScaleX", &BonePose::ScaleX}, {u"ScaleY", &BonePose::ScaleY},
};

template <class Named>
int indexOf(const std::vector<Named>& list, const QString& name)
{
    const auto found = std::ranges::find(list, name, &Named::Name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool isKnown(int index, const QString& name)
{
    if (index < 0)
        Log::Error(u"The skeleton refers to something it does not have: "_s + name);
    return index >= 0;
}

std::vector<Vec2> readKeys(const QJsonArray& json)
{
    std::vector<Vec2> keys;
    for (const QJsonValue key : json)
        keys.push_back({static_cast<float>(key[0].toDouble()), static_cast<float>(key[1].toDouble())});
    return keys;
}

Skeleton::Clip readClip(const Skeleton& skeleton, const QJsonValue& json)
{
    Skeleton::Clip clip;
    const QJsonObject bones = json[u"Bones"].toObject();
    for (const QString& name : bones.keys()) {
        const int bone = skeleton.FindBone(name);
        if (!isKnown(bone, name))
            continue;
        for (const auto& [channelName, channel] : CHANNELS) {
            std::vector<Vec2> keys = readKeys(bones[name][channelName].toArray());
            if (keys.empty())
                continue;
            // The clip lasts as long as its longest curve: last keys at 0.4 and 1.2 give 1.2. This
            // takes keys to be in time order.
            clip.Seconds = std::max(clip.Seconds, keys.back().x);
            clip.Curves.push_back({bone, channel, std::move(keys)});
        }
    }
    const QJsonObject attachments = json[u"Attachments"].toObject();
    for (const QString& name : attachments.keys()) {
        if (const int slot = skeleton.FindSlot(name); isKnown(slot, name))
            clip.Attachments.insert(slot, attachments[name].toString());
    }
    return clip;
}

// Needs at least one key, in time order; readClip drops empty curves. With keys (1, 10) and (3,
// 20), time 0.5 gives 10, time 4 gives 20, and time 2 eases between them with SmoothStep(0.5). The
// next key is strictly later than `time`, so the divisor is never 0, even when two keys share a
// time.
float valueAt(const std::vector<Vec2>& keys, float time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Vec2::x);
    if (next == keys.begin())
        return next->y;
    const Vec2 last = *std::prev(next);
    return next == keys.end() ? last.y : Lerp(last.y, next->y, SmoothStep((time - last.x) / (next->x - last.x)));
}

} // namespace

void Skeleton::Curve::ApplyTo(BonePose& pose, float time) const
{
    // A scale of 2 under a curve value of 1.5 becomes 3, while an angle of 10 under a value of 5
    // becomes 15. The value that changes nothing is therefore 1 for scales and 0 for the rest.
    if (Channel == &BonePose::ScaleX || Channel == &BonePose::ScaleY)
        pose.*Channel *= valueAt(Keys, time);
    else
        pose.*Channel += valueAt(Keys, time);
}

Skeleton Skeleton::FromJson(const QJsonObject& json)
{
    Skeleton skeleton;
    skeleton.ArtUnit = static_cast<float>(json[u"ArtUnit"].toDouble(1));
    for (const QJsonValue entry : json[u"Bones"].toArray()) {
        // Only bones already read can be found, so a parent's index is below its child's. A name
        // not found gives -1, which makes the bone a root.
        Bone bone{entry[u"Name"].toString(), skeleton.FindBone(entry[u"Parent"].toString())};
        for (const auto& [name, channel] : CHANNELS)
            bone.Rest.*channel = static_cast<float>(entry[name].toDouble(bone.Rest.*channel));
        skeleton.Bones.push_back(bone);
    }
    for (const QJsonValue entry : json[u"Slots"].toArray()) {
        const QString boneName = entry[u"Bone"].toString();
        if (const int bone = skeleton.FindBone(boneName); isKnown(bone, boneName))
            skeleton.Slots.push_back({entry[u"Name"].toString(), bone});
    }
    const QJsonObject clips = json[u"Clips"].toObject();
    for (const QString& name : clips.keys())
        skeleton.Clips.insert(name, readClip(skeleton, clips[name]));
    return skeleton;
}

int Skeleton::FindBone(const QString& name) const
{
    return indexOf(Bones, name);
}

int Skeleton::FindSlot(const QString& name) const
{
    return indexOf(Slots, name);
}

std::vector<BonePose> Skeleton::RestPose() const
{
    std::vector<BonePose> pose(Bones.size());
    std::ranges::transform(Bones, pose.begin(), &Bone::Rest);
    return pose;
}

// `pose` needs an entry for every bone. One pass is enough, because a parent's matrix is finished
// before its children use it.
std::vector<QTransform> Skeleton::WorldTransforms(const std::vector<BonePose>& pose) const
{
    std::vector<QTransform> world(Bones.size());
    for (size_t i = 0; i < Bones.size(); ++i) {
        if (Bones[i].Parent >= 0)
            world[i] = world[Bones[i].Parent];
        // A point meets these in reverse: scale, rotation, shift, then the parent's matrix. With
        // ScaleX 2, Angle 90 and X 5, the point (1, 0) goes to (2, 0), (0, 2) and (5, 2).
        world[i].translate(pose[i].X, pose[i].Y).rotate(pose[i].Angle).scale(pose[i].ScaleX, pose[i].ScaleY);
    }
    return world;
}
