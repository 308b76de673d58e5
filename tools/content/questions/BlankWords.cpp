#include "tools/content/questions/BlankWords.h"

#include "tools/content/japanese/ReadingAligner.h"

#include <algorithm>

namespace content {
namespace {

bool isSuffix(const Morpheme& word)
{
    return word.Subclass == u"接尾";
}
bool isPrefix(const Morpheme& word)
{
    return word.PartOfSpeech == u"接頭詞";
}
bool hasKanji(const Morpheme& word)
{
    return std::ranges::any_of(word.Surface, TakesReading);
}

/// The morphemes of the blank's word: the analyser's word with the prefixes and suffixes written on to it, as in
/// 卒業式 and 新卒, where 卒業旅行 is two words.
std::pair<qsizetype, qsizetype> wordAround(const QList<Morpheme>& morphemes, qsizetype blank)
{
    const auto covering = std::ranges::find_if(morphemes, [&](const Morpheme& word) { return word.Covers(blank); });
    if (covering == morphemes.end())
        return {-1, -1};
    qsizetype first = covering - morphemes.begin();
    qsizetype last = first;
    const auto joins = [&](qsizetype before, qsizetype after) {
        const Morpheme& left = morphemes[before];
        const Morpheme& right = morphemes[after];
        return left.End() == right.Start && hasKanji(left) && hasKanji(right) && (isPrefix(left) || isSuffix(right));
    };
    while (first > 0 && joins(first - 1, first))
        --first;
    while (last + 1 < morphemes.size() && joins(last, last + 1))
        ++last;
    return {first, last};
}

} // namespace

void BlankWords::Add(const ReadText& text, const QList<Morpheme>& morphemes, const QString& place)
{
    for (const qsizetype blank : text.Blanks) {
        const QChar kanji = text.Plain[blank];
        QString word = kanji;
        if (const auto [first, last] = wordAround(morphemes, blank); first >= 0) {
            word.clear();
            for (qsizetype i = first; i < last; ++i)
                word += morphemes[i].Surface;
            // An inflected word in its dictionary form, so that 寒かった asks 寒い.
            const Morpheme& end = morphemes[last];
            word += end.BaseForm.contains(end.Surface.front()) ? end.BaseForm : end.Surface;
        }
        // The blank's own reading tells 生きる from 生まれる where the analyser knows neither.
        const QString key = kanji + u'\t' + word + u'（' + text.Sounds[blank] + u'）';
        if (!places.contains(key))
            order << key;
        places[key] << place;
    }
}

QList<BlankWords::Repeat> BlankWords::Repeats() const
{
    QList<Repeat> repeats;
    for (const QString& key : order) {
        if (places[key].size() > 1)
            repeats << Repeat{key.section(u'\t', 1), places[key]};
    }
    return repeats;
}

} // namespace content
