/// Where the computer's pen is, tick by tick, in the segment under the cursor of the letter it means to write.
/// One object serves one attempt at that letter.
#pragma once

#include "handwriting/pen/StrokeLogEntry.h"
#include "play/opponent/writing/BdPace.h"
#include "play/opponent/writing/DrawingErrors.h"

class BdPenPath {
public:
    BdPenPath(const LetterPathChecker& letter, const BdPace& pace, float baseScale);

    /// Chooses how the kaku that starts at the cursor is written. With `prefersModel` a recording lends only its
    /// timing.
    void BeginKaku(bool prefersModel);
    /// The pen has turned into the next segment of the kaku.
    void ContinueKaku();
    /// The cursor has gone back to the start of the kaku, which is to be tried anew.
    void OnMissed();

    Vec2 Advance(float tick);
    bool HasReachedEndOfStroke() const { return hasReachedEnd; }

private:
    enum class Source {
        Synthetic, ///< Along the model with errors, gathering speed.
        Hybrid,    ///< The same line at a recording's pace.
        Replay,    ///< A recording as it is.
    };

    void beginStroke(int indexInKaku);
    std::vector<StrokeLogEntry> findRecordings() const;
    float drawSecondsFor(const StrokeShape& stroke, float tick) const;
    Vec2 followModel(float newRelativePos);
    Vec2 replay(const StrokeLogEntry& recording);

    const LetterPathChecker& letter;
    const BdPace& pace;
    DrawingErrors errors;
    Source source = Source::Synthetic;
    /// One for each segment of the kaku, or none.
    std::vector<StrokeLogEntry> recordings;
    int localStrokeIndexInKaku = 0;
    float relativePosInStroke = 0;
    float strokeDrawElapsedTime = 0;
    bool hasReachedEnd = false;
    Vec2 lastStrokeTailPos;
};
