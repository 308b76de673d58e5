/// One figure on a skeleton: what its slots hold, how its bones are set, and which clips play on its tracks. Clips
/// never change that state, they only lie over it, so clearing a track brings back exactly what was there.
/// Names that the skeleton does not have are ignored.
#pragma once

#include "engine/rig/Skeleton.h"
#include "engine/scene/SceneObject.h"

#include <QColor>
#include <map>

class QSvgRenderer;

class Rig : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    struct Layer {
        std::shared_ptr<QSvgRenderer> Picture;
        /// From the picture's coordinates to the skeleton's.
        QTransform Placement;
    };

    /// `folder` holds the skeleton and its attachments; see RigLibrary.
    explicit Rig(const QString& folder, QObject* parent = nullptr);

    /// Does nothing when the attachment has no picture for that slot.
    void SetAttachment(const QString& slot, const QString& attachment);
    void SetSlotColor(const QString& slot, QColor color);
    /// Keeps the slot empty, whatever is put into it and whatever a clip wants there.
    void SuppressSlot(const QString& slot);
    /// Every slot empty, white and not suppressed.
    void ResetSlots();
    /// What the slot shows now, or "".
    QString ShownAttachment(const QString& slot) const;

    /// Moves a bone from its rest, in its parent's space.
    void SetBoneOffset(const QString& bone, Vec2 offset);
    /// Where the bone is now, in the skeleton's space.
    Vec2 BonePosition(const QString& bone) const;

    /// A clip that does not loop stays at its end. Higher tracks lie over lower ones.
    void SetAnimation(int track, const QString& clip, bool loops);
    void ClearTrack(int track);

    /// The distance between the bones "end_mark_left" and "end_mark_right": the width to fit into a rectangle.
    float Span() const;
    /// Back to front.
    std::vector<Layer> Layers() const;

signals:
    /// Not emitted while a clip merely waits, so an idle figure is not painted again.
    void lookChanged();

protected:
    void Update(float seconds) override;

private:
    struct SlotState {
        QString Attachment;
        QColor Color = Qt::white;
        bool IsSuppressed = false;
    };
    struct Track {
        const Skeleton::Clip* Clip = nullptr;
        bool Loops = false;
        float Time = 0;
    };

    template <class Value>
    void changeSlot(const QString& slot, Value SlotState::*field, const Value& value);
    QString shownIn(int slot) const;
    void updatePose();

    QString folder;
    const Skeleton& skeleton;
    std::vector<SlotState> slotStates;
    std::vector<BonePose> basePose;
    std::vector<BonePose> pose;
    std::map<int, Track> tracks;
};
