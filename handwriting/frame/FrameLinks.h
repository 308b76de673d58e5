/// What an answer frame needs of the things above it: its screen, the sentence plate, the battle and a computer writer.
/// Positions called relative are fractions of the screen from its centre; all others are world units.
#pragma once

#include "core/Enums.h"
#include "engine/Vec2.h"
#include "handwriting/model/LetterModel.h"

#include <QList>
#include <QRectF>
#include <QString>

class AnswerInputFrame;
class LetterFrame;
class PathDrawer;

/// The stroke race of a battle.
class FrameBattle {
public:
    virtual ~FrameBattle() = default;

    /// At every accepted pen-down, in a battle or not.
    virtual void SetMyInputStartTime(int questionNo) = 0;
    virtual void SetBdOpponentInputStartTime(int questionNo) = 0;
    /// `kakuNo` starts at 1 and runs over all letters of the question.
    virtual void SetMyKakuAnsTime(int questionNo, int kakuNo, bool isNoMissInKaku, bool isNoMissInLetter) = 0;
    virtual void SetBdOpponentKakuAnsTime(int questionNo, int kakuNo, bool isNoMissInKaku, bool isNoMissInLetter) = 0;
    virtual int GetKakuGroupScore(const KakuGroup& group) const = 0;
    /// The main frame's width on the side whose writing a sub frame shows: as a human opponent announced it, or else
    /// the player's own. A width that no frame could have is taken for the player's own.
    virtual float GetSenderFrameWidthPhys() const = 0;
};

/// The screen on which the frame stands. It must outlive its frames.
class FrameHost {
public:
    virtual ~FrameHost() = default;

    virtual int GetCurrentQuestionNo() const { return 1; }
    virtual FrameBattle* GetFrameBattle() { return nullptr; }

    /// The width of the round buttons on the frame's corners, as a fraction of the screen's. Ink stays off them.
    virtual float GetButtonWidthRel() const { return 0; }
    virtual bool IsCloseToAnyStrangerButton(Vec2 /*position*/) const { return false; }
    /// On a button beside the frame, in world units. Ink stays off them too.
    virtual bool IsOnAnyButton(Vec2 /*position*/) const { return false; }
    virtual void DisableButtonsOnLetterFrame() {}
    virtual void EnableButtonsOnLetterFrame() {}
    virtual void ShowHintSuggestion() {}
    /// What a balloon by my frame keeps off besides the frame, in panel units: the sentence plate, the names.
    virtual QList<QRectF> TakenAroundFrame() const { return {}; }

    virtual void SetMainCorrectCircleLayout(float /*relativeWidth*/, Vec2 /*relativeOffset*/) {}
    virtual void SetSubCorrectCircleLayout(float /*relativeWidth*/, Vec2 /*relativeOffset*/) {}

    /// Whether the player's current blank shows its letter for good; its result is then not recorded.
    virtual bool IsPermanentHintMode() const { return false; }
    virtual void RecordResult(bool /*wasCorrect*/) {}
    virtual void ShowAndAddAdditionalScore(Vec2 /*relativePosition*/, bool /*isBd*/, int /*score*/) {}
    virtual void ShootEnergyBallToMyScoreGauge(int /*score*/, Vec2 /*start*/) {}
    virtual void ShootEnergyBallToOpponentsScoreGauge(int /*score*/, Vec2 /*start*/) {}
};

struct BlankPlace {
    Vec2 CenterRel;
    /// As a fraction of the screen's width.
    float SizeRel = 0;
};

/// The sentence on whose blank the frame parks. It is asked only during the frame's set-up.
class FramePlate {
public:
    virtual ~FramePlate() = default;

    virtual BlankPlace GetBlankPosAndSizeRel(int blankIndex) const = 0;
    /// Keep the frame (by QPointer) to call `UpdatePlateModePosition` when the blank moves.
    virtual void AttachLetterFrame(DrawerType drawerType, int blankIndex, AnswerInputFrame& frame) = 0;
};

/// A computer that writes in a frame. If it is a QObject it may be deleted before the frame.
class FrameWriter {
public:
    virtual ~FrameWriter() = default;

    /// The drawer lives as long as the frame.
    virtual void SetPathDrawer(PathDrawer& drawer, LetterFrame& frame) = 0;
    virtual void SetCorrectLetter(const QString& kanji) = 0;
    virtual void Activate() = 0;
    virtual void DeActivate() = 0;
};
