/// The two writers of one battle question: opens and stows the opponent's frames, decides when mine is stowed and
/// whose ink stays on the sentence, and ends the question for both when either has written its last letter.
#pragma once

#include "engine/scene/ObjectList.h"
#include "handwriting/frame/CorrectCircle.h"
#include "play/battle/displays/NamePlate.h"
#include "play/battle/room/Contestant.h"

#include <array>

class BattleRoomManager;
class LetterFrame;
class QuestionCycle;
class QuestionPanel;
class VsLogo;

class FrameDuel : public SceneObject {
    Q_OBJECT

public:
    FrameDuel(QObject* parent, QuestionPanel& questionPanel);

    void OnQuestionShown();
    void OnMyFrameShown();
    void OnMyCircleShown();
    /// Both sides stop writing.
    void EndQuestion();
    /// Whether a question is being written that neither side has finished.
    bool IsUndecided() const { return !opFrames.isEmpty() && !isEnding; }
    bool AreAllFramesStowed() const;
    /// The question is over, or the whole battle.
    void Stop();

    /// A frame waits for the balls that it has shot.
    ObjectList& ActiveEnergyBalls(Side side) const { return *sides[side].Balls; }
    const NamePlate& PlateOf(Side side) const { return *sides[side].Plate; }
    /// Where the name plates and the logo stand, in panel units.
    QList<QRectF> OrnamentAreas() const;

    CorrectCircle* SubCorrectCircle = new CorrectCircle(this);

signals:
    void opponentsLetterStarted(int blankIndex);
    void opponentsLetterEnded();

private:
    struct Corner {
        NamePlate* Plate;
        ObjectList* Balls;
        /// Its current frame has been told to stow.
        bool IsStowing = false;
    };

    void Update(float seconds) override;
    void placeOrnaments();
    int blankIndexOf(Side side) const;
    LetterFrame* currentFrame(Side side) const;
    bool isWriting(Side side) const;
    void deployOpponentsNextFrame();
    void showSubCorrectCircle();
    void onSubCircleShown();
    void onOpponentsFrameStowed();
    void endMyQuestion();
    void terminateMyLetterInput();
    void stowSubFrame();
    void stowWhenReady(Side side);
    void onKakuWon(Side side, int kakuIndex) const;

    QuestionPanel& panel;
    QuestionCycle& cycle;
    BattleRoomManager& room;
    std::array<Corner, 2> sides;
    VsLogo* vsLogo;
    /// Empty between questions.
    QList<LetterFrame*> opFrames;
    float secondsSinceEnding = 0;
    bool isEnding = false;
    bool hasCircledOpponentsLetter = false;
};
