#include "tools/content/questions/SentenceIndex.h"

#include "core/kanji/LetterUtils.h"
#include "core/questions/Markup.h"
#include "engine/Text.h"

#include <algorithm>
#include <array>

namespace content {
namespace {

/// Particles, endings, signs and prefixes, which a copy may change without becoming another sentence.
constexpr std::array<QStringView, 5> FUNCTION_PARTS = {u"助詞", u"助動詞", u"記号", u"接頭詞", u"フィラー"};

QString soundKey(const ReadText& text)
{
    QString key = text.Reading(0, text.Plain.size()).remove(Markup::NEW_LINE_TAG.toString());
    key.removeIf([](QChar letter) { return !letter.isLetterOrNumber(); });
    return key;
}

/// The content words in their dictionary forms, read as the sentence reads them: 笑った and わらう are one word.
QString wordKey(const ReadText& text, const QList<Morpheme>& morphemes)
{
    QString key;
    for (const Morpheme& word : morphemes) {
        const bool isHelper = (word.Inflects() && word.Subclass == u"非自立");
        if (isHelper || std::ranges::find(FUNCTION_PARTS, word.PartOfSpeech) != FUNCTION_PARTS.end())
            continue;
        const qsizetype stem = std::ranges::mismatch(word.Surface, word.BaseForm).in1 - word.Surface.begin();
        key += text.Reading(word.Start, word.Start + stem) +
               LetterUtils::ConvertKatakanaToHiragana(word.BaseForm.sliced(stem)) + u'|';
    }
    return key;
}

} // namespace

QString SentenceIndex::Add(const ReadText& text, const QList<Morpheme>& morphemes, const QString& place)
{
    const QStringList keys{u"sound:"_s + soundKey(text), u"words:"_s + wordKey(text, morphemes)};
    for (const QString& key : keys) {
        if (const auto earlier = places.constFind(key); earlier != places.cend())
            return *earlier;
    }
    for (const QString& key : keys)
        places.insert(key, place);
    return {};
}

} // namespace content
