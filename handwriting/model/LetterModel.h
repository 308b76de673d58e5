/// One kanji as the judge needs it: the records of its model file, the stroke templates that they name, and what
/// the kanji tables say about its components. Coordinates are model units, y up, origin at the letter's centre.
#pragma once

#include "engine/Vec2.h"

#include <QString>

#include <optional>
#include <vector>

/// A stroke template.
struct StrokePathData {
    std::vector<Vec2> Center;  ///< From head to tail.
    std::vector<Vec2> Contour; ///< The outline, a closed polygon.
};

/// Points of an earlier segment on which the model is realigned before a segment is written.
struct AlignmentTarget {
    int StrokeOffset = 0;
    bool Start = false;
    bool Middle = false;
    bool End = false;
};

enum class StrokeEnd { Head, Tail };

/// One end of another segment.
struct RefStroke {
    int StrokeOffset = 0;
    StrokeEnd Ref = StrokeEnd::Head;
};

/// The line between two such ends.
struct RefSpan {
    RefStroke Start;
    RefStroke End;
};

/// One segment. A kaku, one stroke of the pen, is a run of segments joined by `IsConnectedToPrev`.
struct StrokePathEntry {
    QString Name;
    StrokePathData Template;
    Vec2 Offset;
    Vec2 Scale{1, 1};
    float Rotation = 0;
    std::vector<AlignmentTarget> AlignTo;
    std::optional<RefSpan> LenRef;
    std::optional<RefSpan> StartBorder;
    std::optional<RefSpan> EndBorder;
    bool IsConnectedToPrev = false;
    bool CanBeConnectedToPrev = false;
    bool IsSkippable = false;
};

/// 1-based kaku numbers.
using KakuGroup = std::vector<int>;

struct LetterRadical {
    QString Name;
    KakuGroup Kakus;
};

struct LetterModel {
    QString Letter;
    Vec2 Corner; ///< Of the model box, which is centred on the origin.
    std::vector<StrokePathEntry> StrokeEntries;
    std::vector<int> ChunkOfKaku; ///< By kaku index. Kakus beyond its end count as one chunk.
    std::optional<LetterRadical> Radical;

    /// Whether `letter` is a single letter that has a model. Ask before a letter from outside names anything.
    static bool Exists(const QString& letter);
    /// Logs and gives nothing when the model or one of its templates is missing or unusable.
    static std::optional<LetterModel> Load(const QString& letter);
};
