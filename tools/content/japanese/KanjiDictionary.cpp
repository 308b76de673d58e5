#include "tools/content/japanese/KanjiDictionary.h"

#include "core/kanji/LetterUtils.h"

#include <QXmlStreamReader>

#include <array>
#include <zlib.h>

namespace content {
namespace {

constexpr char KANJIDIC_PATH[] = "/usr/share/edict/kanjidic2.xml.gz";

QByteArray readCompressed(const char* path)
{
    QByteArray bytes;
    if (gzFile file = gzopen(path, "rb")) {
        std::array<char, 1 << 16> buffer{};
        for (int size = 0; (size = gzread(file, buffer.data(), buffer.size())) > 0;)
            bytes.append(buffer.data(), size);
        gzclose(file);
    }
    return bytes;
}

void addReading(KanjiFacts& facts, const KanjiReading& reading)
{
    if (!facts.Readings.contains(reading))
        facts.Readings << reading;
}

void readField(QXmlStreamReader& xml, KanjiFacts& facts)
{
    const QStringView name = xml.name();
    if (name == u"grade") {
        facts.SchoolGrade = xml.readElementText().toInt();
    } else if (name == u"rad_value" && xml.attributes().value(u"rad_type"_s) == u"classical") {
        facts.ClassicalRadical = xml.readElementText().toInt();
    } else if (name == u"meaning" && xml.attributes().isEmpty()) {
        facts.Meanings << xml.readElementText();
    } else if (name == u"reading" && xml.attributes().value(u"r_type"_s).startsWith(u"ja_")) {
        // The dictionary marks affixes with a hyphen and okurigana with a dot.
        addReading(facts, KanjiReading::FromText(xml.readElementText().remove(u'-').replace(u'.', u'-')));
    }
}

QList<KanjiReading> readingList(const QString& text)
{
    QList<KanjiReading> readings;
    for (const QString& reading : text.split(u',', Qt::SkipEmptyParts))
        readings << KanjiReading::FromText(reading);
    return readings;
}

} // namespace

KanjiReading KanjiReading::FromText(const QString& text)
{
    const QString hiragana = LetterUtils::ConvertKatakanaToHiragana(text);
    return {hiragana.section(u'-', 0, 0), hiragana.section(u'-', 1), LetterUtils::IsLetterKatakana(text.left(1))};
}

QString KanjiReading::ToText() const
{
    if (IsOn)
        return LetterUtils::ConvertHiraganaToKatakana(Stem);
    return Okurigana.isEmpty() ? Stem : Stem + u'-' + Okurigana;
}

QString KanjiReading::NounForm() const
{
    constexpr QStringView VERB_ENDINGS = u"うくぐすつぬぶむる";
    constexpr QStringView NOUN_ENDINGS = u"いきぎしちにびみり";
    constexpr QStringView BEFORE_DROPPED_RU = u"いきぎじちびみりえけげせぜてでねべめれ";

    const qsizetype ending = Okurigana.isEmpty() ? -1 : VERB_ENDINGS.indexOf(Okurigana.back());
    if (ending < 0)
        return {};
    const QString body = Okurigana.chopped(1);
    const bool dropsRu = Okurigana.endsWith(u'る') && !body.isEmpty() && BEFORE_DROPPED_RU.contains(body.back());
    return dropsRu ? Stem + body : Stem + body + NOUN_ENDINGS[ending];
}

KanjiDictionary ReadKanjiDictionary(Step& step)
{
    KanjiDictionary dictionary;
    KanjiFacts* facts = nullptr;
    QXmlStreamReader xml(readCompressed(KANJIDIC_PATH));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"literal") {
            const QString literal = xml.readElementText();
            facts = literal.size() == 1 ? &dictionary[literal.front()] : nullptr;
        } else if (facts != nullptr) {
            readField(xml, *facts);
        }
    }
    if (xml.hasError())
        step.Fail(QString::fromUtf8(KANJIDIC_PATH), xml.errorString());

    for (const Row& row : step.ReadRows(u"data/kanji/readings.tsv"_s)) {
        if (row[0].size() != 1 || !dictionary.contains(row[0].front())) {
            step.Fail(row.Place, u"the first column is no kanji"_s);
            continue;
        }
        KanjiFacts& corrected = dictionary[row[0].front()];
        corrected.Required += readingList(row[1]);
        corrected.Withheld += readingList(row[2]);
        for (const KanjiReading& reading : std::as_const(corrected.Required))
            addReading(corrected, reading);
    }
    return dictionary;
}

QString WithOurForms(QString text)
{
    return text.replace(u"𠮟"_s, u"叱"_s).replace(u'塡', u'填').replace(u'剝', u'剥').replace(u'頰', u'頬');
}

} // namespace content
