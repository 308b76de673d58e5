/// Shares a word's reading among its letters, allowing for the sound changes in compounds: 学校 and がっこう give がっ,
/// a form of ガク, and こう.
#pragma once

#include "tools/content/japanese/KanjiDictionary.h"

#include <optional>

namespace content {

constexpr QChar ITERATION_MARK = u'々';

/// A letter that needs a reading: a kanji or the iteration mark.
bool TakesReading(QChar letter);

struct Share {
    QString Sound;
    /// Which of the kanji's readings this is a form of; -1 for a kana.
    qsizetype Reading = -1;
};

class ReadingAligner {
public:
    /// By default the shares are forms of any reading that the dictionary knows; `readings` may narrow them to the
    /// taught ones.
    explicit ReadingAligner(const KanjiDictionary& dictionary,
                            QList<KanjiReading> KanjiFacts::*readings = &KanjiFacts::Readings);

    /// One share a letter; nothing for a word that is read as a whole, such as 大人.
    [[nodiscard]] std::optional<QList<Share>> Align(QStringView spelling, QStringView reading) const;

private:
    bool alignRest(QStringView spelling, QStringView reading, QList<Share>& shares) const;

    /// Unchanged readings come first.
    QHash<QChar, QList<Share>> sounds;
};

} // namespace content
