/// The computer as a player: a battle's opponent when nobody else comes, the hand behind a floating stranger, or a
/// developer's stand-in. It ties an identity and a writer, which need no window, to a letter frame and the frame clock.
#pragma once

#include "engine/scene/SceneObject.h"
#include "handwriting/frame/FrameLinks.h"
#include "play/opponent/BdEmotes.h"
#include "play/opponent/writing/BdWriter.h"

class DrawingMirror;
class QuestionPanel;

class BD : public SceneObject, public FrameWriter {
    Q_OBJECT

public:
    BD(const CourseParam& course, BdRole role, QObject* parent);

    const QString& GetName() const { return identity.Personality.Name; }
    const BattleRecord& GetRecord() const { return identity.Record; }
    QString GetCurrentPenType() const { return identity.Personality.PenType; }
    QString GetCurrentPaperType() const { return identity.Personality.PaperType; }
    const AvatarPartMap& GetCurrentAvatarPartEntries() const { return identity.Personality.Avatar.Parts; }
    const AvatarColorMap& GetCurrentAvatarPartColors() const { return identity.Personality.Avatar.Colors; }
    float GetMaxRemainTimeAfterBattle() const { return identity.Personality.MaxRemainTimeAfterBattle; }

    /// Takes on a blank of the question on the screen: makes the hidden frame to write it in, with the letter and its
    /// stroke numbers set, and watches the player's frame for that blank. It writes once the frame is in drawing mode.
    LetterFrame* CreateHiddenFrame(QuestionPanel& panel, int blankIndex, DrawingMirror& mirror, Handler onLetterDrawn);
    /// It hurries when the writer in this frame gets well into the letter.
    void Watch(LetterFrame* frame);

    void OnEmoteReceived(EmoteType type);
    void OnEnteredInterQuestionPeriod(bool isBdLosing);

    void SetPathDrawer(PathDrawer& drawer, LetterFrame& frame) override;
    void SetCorrectLetter(const QString& kanji) override { writer.SetCorrectLetter(kanji); }
    void Activate() override;
    void DeActivate() override { isWriting = false; }

signals:
    void emoteSent(EmoteType type);

private:
    void Update(float seconds) override;
    void sendEmotes(const std::optional<EmoteBurst>& burst);

    BdIdentity identity;
    BdWriter writer;
    QPointer<LetterFrame> attachedLetterFrame;
    QPointer<LetterFrame> watchedFrame;
    bool isWriting = false;
    float elapsedTime = 0;
    float elapsedTimeSinceLastEmoteEmission = 999;
};
