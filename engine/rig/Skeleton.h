/// What all figures of one kind share: a tree of bones, the slots on them that hold pictures, and the clips that move
/// them. It is read from "<folder>/skeleton.json". Lengths are in the skeleton's own units, y up; angles in degrees.
#pragma once

#include "engine/Vec2.h"

#include <QHash>
#include <QJsonObject>
#include <QTransform>
#include <vector>

/// A bone's place relative to its parent.
struct BonePose {
    float X = 0;
    float Y = 0;
    float Angle = 0;
    float ScaleX = 1;
    float ScaleY = 1;

    bool operator==(const BonePose&) const = default;
};

struct Skeleton {
    struct Bone {
        QString Name;
        /// An earlier bone, or -1.
        int Parent = -1;
        BonePose Rest;
    };
    struct Slot {
        QString Name;
        int Bone = 0;
    };
    /// One value of one bone over time. It eases from key to key and holds before the first and after the last.
    struct Curve {
        int Bone = 0;
        float BonePose::*Channel = nullptr;
        /// (seconds, value)
        std::vector<Vec2> Keys;

        /// Scales multiply and the rest add, so that clips on different tracks combine.
        void ApplyTo(BonePose& pose, float time) const;
    };
    struct Clip {
        float Seconds = 0;
        std::vector<Curve> Curves;
        /// By slot: what it shows while the clip is on a track ("" for nothing).
        QHash<int, QString> Attachments;
    };

    static Skeleton FromJson(const QJsonObject& json);

    /// -1 when there is none of that name.
    int FindBone(const QString& name) const;
    int FindSlot(const QString& name) const;

    std::vector<BonePose> RestPose() const;
    /// From each bone's space to the skeleton's.
    std::vector<QTransform> WorldTransforms(const std::vector<BonePose>& pose) const;

    /// The length of one unit in the pictures' coordinates.
    float ArtUnit = 1;
    std::vector<Bone> Bones;
    /// Back to front.
    std::vector<Slot> Slots;
    QHash<QString, Clip> Clips;
};
