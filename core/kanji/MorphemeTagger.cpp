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

} // namespace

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
