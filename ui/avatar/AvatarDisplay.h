/// A player's face: dressed from the part catalogue, it blinks, shows four moods and follows the pen with its eyes.
/// Show it with `View { of: … }`; it fits itself into the view's rectangle. For a row of a list see Avatar.qml.
#pragma once

#include "core/avatar/AvatarPartTypeEntry.h"
#include "engine/rig/Rig.h"

class AvatarDisplay : public Rig {
    Q_OBJECT
    QML_NAMED_ELEMENT(AvatarDisplayLogic)
    QML_UNCREATABLE("")

public:
    /// Shows nothing until it is set up or given parts.
    explicit AvatarDisplay(QObject* parent = nullptr);

    /// Starts afresh as the player's own avatar, with its normal face.
    void Setup();

    /// Wears what the player has stored.
    void LoadAndApplyParts();
    /// Wears what a computer opponent wears.
    template <class Opponent>
    void LoadAndApplyParts(const Opponent& bd)
    {
        SetAndApplyParts(bd.GetCurrentAvatarPartEntries(), bd.GetCurrentAvatarPartColors());
    }
    /// Becomes somebody else: a category that the maps lack gets its default.
    void SetAndApplyParts(const AvatarPartMap& parts, const AvatarColorMap& colors);
    /// Changes the categories that the maps name and keeps the rest.
    void ApplyParts(const AvatarPartMap& parts, const AvatarColorMap& colors);
    void ApplyAttachment(const AvatarPartTypeEntry& part);
    void ApplyColorToAttachment(AvatarPartCategory category, AvatarPartColor color);
    /// One part alone on a blank, still head.
    void ShowSinglePart(const AvatarPartTypeEntry& part, AvatarPartColor color);

    const AvatarPartMap& GetParts() const { return activeAvatarPartTypes; }
    const AvatarColorMap& GetColors() const { return activeAvatarPartColors; }

    /// These two stay until another face is played.
    void PlayAttackFace();
    void PlayAttackedFace();
    /// These two give way to the normal face after `duration` seconds, or stay when it is 0.
    Q_INVOKABLE void PlayHappyFace(float duration);
    Q_INVOKABLE void PlaySadFace(float duration);

    /// Looks at a point given in half frame widths from the frame's centre, y up.
    void SetPupilPosition(Vec2 offset);
    void SetPupilPositionToDefault() { SetPupilPosition({}); }

private:
    void dress();
    void attach(const AvatarPartTypeEntry& part, AvatarPartColor color);
    void playFace(const QString& clip, float duration);
    void restoreNormalFace();

    AvatarPartMap activeAvatarPartTypes;
    AvatarColorMap activeAvatarPartColors;
    QList<int> partTracks;
    bool isSetup = false;
};
