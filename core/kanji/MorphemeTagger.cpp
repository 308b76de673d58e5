#include "core/kanji/MorphemeTagger.h"

#include "core/kanji/LetterUtils.h"
#include "engine/Log.h"
#include "engine/Text.h"

#include <mecab.h>

namespace {

// No configuration file: the system's own may select another dictionary or encoding.
constexpr char TAGGER_OPTIONS[] = "-r /dev/null -d /var/lib/mecab/dic/ipadic-utf8";

// Fields of a morpheme's comma-separated features. Unknown words have no reading.
constexpr int PART_OF_SPEECH = 0;
constexpr int SUBCLASS = 1;
constexpr int BASE_FORM = 6;
constexpr int READING = 7;

/// The text with one harmless letter in place of each unit that would not survive the trip through a UTF-8 C string
/// with its length intact.
QString withoutOddUnits(QString text)
{
    for (QChar& unit : text) {
        if (unit.isNull() || unit.isSurrogate() || unit == QChar::ByteOrderMark)
            unit = u'〓';
    }
    return text;
}

/// Whether a morpheme leans on the one before it, and so belongs to its phrase.
bool leansOn(const Morpheme& word, const Morpheme& before)
{
    const QString& kind = word.PartOfSpeech;
    if (kind == u"助詞" || kind == u"助動詞" || before.PartOfSpeech == u"接頭詞")
        return true;
    // A demonstrative or other adnominal (この, その, 大きな) goes with the noun it stands before.
    if (before.PartOfSpeech == u"連体詞" && kind == u"名詞")
        return true;
    if (kind == u"記号")
        return word.Subclass != u"括弧開" && word.Subclass != u"空白";
    if (word.Subclass == u"非自立" || word.Subclass == u"接尾")
        return true;
    // Nouns written together without kana between them are one compound, and a noun of action with する one verb.
    if (kind == u"名詞" && before.PartOfSpeech == u"名詞")
        return !LetterUtils::IsLetterHiragana(QStringView(before.Surface).last(1)) &&
               !LetterUtils::IsLetterHiragana(QStringView(word.Surface).first(1));
    return kind == u"動詞" && word.BaseForm == u"する" && before.PartOfSpeech == u"名詞";
}

} // namespace

QList<qsizetype> PhraseStarts(const QList<Morpheme>& morphemes)
{
    QList<qsizetype> starts;
    for (qsizetype i = 1; i < morphemes.size(); ++i) {
        const bool isAdjacent = morphemes[i].Start == morphemes[i - 1].End();
        if (!isAdjacent || !leansOn(morphemes[i], morphemes[i - 1]))
            starts << morphemes[i].Start;
    }
    return starts;
}

MorphemeTagger::MorphemeTagger() : tagger(MeCab::createTagger(TAGGER_OPTIONS))
{
    if (!tagger)
        Log::Error(u"Failed to open the morphological dictionary: "_s + QString::fromUtf8(MeCab::getLastError()));
}

MorphemeTagger::~MorphemeTagger() = default;

QList<Morpheme> MorphemeTagger::Parse(const QString& text) const
{
    if (!tagger)
        return {};

    const QByteArray utf8 = withoutOddUnits(text).toUtf8();
    QList<Morpheme> morphemes;
    qsizetype position = 0;
    for (const MeCab::Node* node = tagger->parseToNode(utf8.constData()); node != nullptr; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        const int skipped = node->rlength - node->length;
        position += QString::fromUtf8(node->surface - skipped, skipped).size();
        const QString surface = text.mid(position, QString::fromUtf8(node->surface, node->length).size());
        const QStringList features = QString::fromUtf8(node->feature).split(u',');
        morphemes << Morpheme{.Start = position,
                              .Surface = surface,
                              .Reading = LetterUtils::ConvertKatakanaToHiragana(features.value(READING)),
                              .BaseForm = node->stat == MECAB_UNK_NODE ? surface : features.value(BASE_FORM),
                              .PartOfSpeech = features.value(PART_OF_SPEECH),
                              .Subclass = features.value(SUBCLASS),
                              .Cost = node->wcost};
        position += surface.size();
    }
    return morphemes;
}
