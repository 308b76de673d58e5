/// Reads one KanjiVG drawing: a letter's strokes as polylines, and the tree of components they make up.
/// The letter models and the kanji tables both come from here, so their stroke numbers always agree.
#pragma once

#include "engine/Vec2.h"

#include <QString>

#include <vector>

namespace content {

/// The side of the square that KanjiVG draws in. The origin is its top left corner and y points down.
constexpr float KANJIVG_BOX = 109;

struct KanjiVgStroke {
    QString Type;             ///< Such as "㇐", "㇕b" or, where two forms are in use, "㇔/㇏". May be empty.
    std::vector<Vec2> Points; ///< From head to tail, evenly spaced about 0.5 apart.
};

/// A component. One whose strokes are not written in a row comes as several groups that differ in `Part`.
struct KanjiVgGroup {
    QString Element;        ///< Empty for a group that is no letter of its own.
    QString Original;       ///< The letter that `Element` is a form of, such as 人 for 亻.
    QString Radical;        ///< "general", "tradit", "nelson", "jis" or empty.
    QString Position;       ///< "left", "right", "top", "bottom", "tare", "nyo", "kamae" ... or empty.
    int Part = 0;           ///< 1, 2 ... for a split component, else 0.
    int Number = 0;         ///< Tells apart split components that have the same element.
    std::vector<int> Kakus; ///< The 1-based numbers of all strokes in the group, its children's included.
    std::vector<KanjiVgGroup> Children;
};

struct KanjiVgLetter {
    std::vector<KanjiVgStroke> Strokes; ///< In writing order.
    KanjiVgGroup Root;
};

/// Reads `letter` from the package's "dist/orig/main" folder.
/// Throws std::runtime_error, naming the file, when it is missing or malformed.
KanjiVgLetter ReadKanjiVg(const QString& folder, QChar letter);

} // namespace content
