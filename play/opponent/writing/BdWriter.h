/// Writes a letter as a person would, through the same drawer and judge: it thinks, may try a wrong kanji or a wrong
/// order, learns of its misses only from the judge, and wipes the frame when they pile up.
#pragma once

#include "handwriting/pen/PathDrawer.h"
#include "play/opponent/writing/BdPenPath.h"

/// Where the computer writes. Whoever binds it passes the drawer's misses on to `OnMissDetected`.
struct BdSheet {
    PathDrawer* Drawer = nullptr;
    /// The drawer's letter.
    const LetterPathChecker* Judge = nullptr;
    /// Elsewhere the pen counts as lifted.
    std::function<bool(Vec2)> TakesInkAt;
};

class BdWriter {
public:
    /// `identity` must outlive the writer.
    explicit BdWriter(const BdIdentity& identity);
    Q_DISABLE_COPY_MOVE(BdWriter)
    ~BdWriter() = default;

    /// Starts on a new blank.
    void Bind(BdSheet newSheet);
    /// The sheet has gone, finished or not.
    void Unbind() { state = State::Finished; }
    void SetCorrectLetter(const QString& kanji) { correctLetter = kanji; }
    /// Whether, should it not know the letter, it will probe for the strokes.
    void DecideOnProbing();

    /// `rivalsKakuNo` is the kaku that the rival, if there is one, is at.
    void Tick(float seconds, std::optional<int> rivalsKakuNo);
    void OnMissDetected();

    /// It has not started on the letter, or is done with it.
    bool HasHandFree() const { return state != State::Drawing && state != State::InterKakuWait; }
    bool IsFinished() const { return state == State::Finished; }

    /// It does not know the letter, and will think for so many seconds.
    std::function<void(float)> OnStumpedHandler;

private:
    enum class State { AttemptDue, InitialWait, Drawing, InterKakuWait, Finished };

    /// One go at a letter, from an empty frame.
    struct Attempt {
        Attempt(const LetterPathChecker& judge, const BdPace& pace, float baseScale)
            : Letter(judge.GetCenterPos(), judge.GetFrameWidth()), Pen(Letter, pace, baseScale)
        {
        }

        /// The letter that it has in mind, with the cursor on what it is writing.
        LetterPathChecker Letter;
        BdPenPath Pen;
        int BoostKakuThreshold = 1;
        int EraseLetterThreshold = 0;
        bool HasMissedTooMuch = false;
        bool HasMissedStroke = false;
        bool IsOutOfOrder = false;
        bool IsSkippingHane = false;
    };

    State beginAttempt();
    QString chooseLetter();
    void updateBoost();
    void beginKaku();
    bool isWrongKakuOrderOccurring() const;
    State draw(float seconds);
    State endKaku();
    State eraseLetter();
    void liftPen();
    int kakuNo() const { return attempt->Letter.GetCurrentKakuIndex() + 1; }

    const BdIdentity& bd;
    NameDraws habits;
    BdPace pace;
    BdSheet sheet;
    std::optional<Attempt> attempt;
    State state = State::Finished;
    float waitLeft = 0;

    QString correctLetter;
    std::optional<int> rivalsKaku;
    bool hadAlreadyGoneWrong = false;
    bool isUnknownLetterMode = false;
    bool isProbingFinished = false;
    int probedKakuNo = 0;
};
