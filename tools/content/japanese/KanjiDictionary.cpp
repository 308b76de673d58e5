/*
 * Builds the facts about each kanji from the installed KANJIDIC file and then checks and extends
 * them with two hand-written tables. The order is fixed: the tables may name only kanji that the
 * dictionary has, and the school table may name only readings that the first table lists. Readings
 * from all sources pass through one parsed form, in hiragana with a flag for on, so that they can
 * be compared. Faults in a row are reported to the step, and reading goes on.
 */
#include "tools/content/japanese/KanjiDictionary.h"

#include "core/kanji/LetterUtils.h"

#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <zlib.h>

namespace content {
namespace {

constexpr char KANJIDIC_PATH[] = "/usr/share/edict/kanjidic2.xml.gz";
constexpr int LAST_SCHOOL_GRADE = 6;

// Gives no bytes when the file cannot be opened, which the XML reader then reports as an error.
// The loop ends both at the end of the file (0) and on a read error (negative).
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

// Keeps the order of first appearance. Duplicates do occur, since affix hyphens are dropped: "-び"
// and "び" become the same reading.
void addReading(KanjiFacts& facts, const KanjiReading& reading)
{
    if (!facts.Readings.contains(reading))
        facts.Readings << reading;
}

// Takes the element the reader stands on and ignores those it does not know. Meanings in other
// languages carry an attribute, so only the English ones are kept. In a reading the affix hyphen
// must go before the dot becomes a hyphen: "-あ.げる" turns into "あ-げる".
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

/// A reading as the tables write it: katakana for on, hiragana for kun with an optional "-" before okurigana.
bool isWellFormed(const QString& text, bool isOn)
{
    // Splits at the first hyphen: "あ-げる" has the stem "あ" and, with the hyphen skipped, the
    // okurigana "げる".
    const QStringView stem = QStringView(text).left(text.indexOf(u'-') < 0 ? text.size() : text.indexOf(u'-'));
    const QStringView okurigana = QStringView(text).sliced(stem.size()).mid(1);
    const auto isKana = [&](QStringView part, bool mayBeEmpty) {
        return (mayBeEmpty || !part.isEmpty()) && std::ranges::all_of(part, [&](QChar letter) {
                   const QStringView one(&letter, 1);
                   return isOn ? LetterUtils::IsLetterKatakana(one) : LetterUtils::IsLetterHiragana(one);
               });
    };
    // A hyphen at the end counts as well, so "あ-" is refused for its empty okurigana.
    const bool hasOkurigana = stem.size() < text.size();
    return isKana(stem, false) && (!hasOkurigana || (!isOn && isKana(okurigana, false) && !okurigana.contains(u'-')));
}

// Bad entries are reported and left out while the good ones are kept, so one run shows all faults
// of a cell. An empty cell gives an empty list.
QList<KanjiReading> readTableCell(Step& step, const Row& row, int column, bool isOn)
{
    QList<KanjiReading> readings;
    for (const QString& text : row[column].split(u',', Qt::SkipEmptyParts)) {
        if (!isWellFormed(text, isOn))
            step.Fail(row.Place, u"%1 is no %2 reading"_s.arg(text, isOn ? u"on"_s : u"kun"_s));
        else if (readings.contains(KanjiReading::FromText(text)))
            step.Fail(row.Place, u"%1 is listed twice"_s.arg(text));
        else
            readings << KanjiReading::FromText(text);
    }
    return readings;
}

QChar kanjiOf(Step& step, const Row& row, const KanjiDictionary& dictionary)
{
    // Checking that the dictionary has the kanji also matters to the callers: their lookup with []
    // would otherwise add an empty entry.
    if (row[0].size() != 1 || !dictionary.contains(row[0].front())) {
        step.Fail(row.Place, u"the first column is no kanji"_s);
        return {};
    }
    return row[0].front();
}

/// The official readings. A reading that KANJIDIC lacks is kept, and named so that a typing error shows.
void readReadingTable(Step& step, KanjiDictionary& dictionary, bool isNamingUnlisted)
{
    for (const Row& row : step.ReadRows(u"data/kanji/readings.tsv"_s)) {
        const QChar kanji = kanjiOf(step, row, dictionary);
        if (kanji.isNull())
            continue;
        KanjiFacts& facts = dictionary[kanji];
        if (!facts.Taught.isEmpty())
            step.Fail(row.Place, u"%1 has a line already"_s.arg(kanji));
        // The second column holds the on readings, the third the kun readings.
        facts.Taught = readTableCell(step, row, 1, true) + readTableCell(step, row, 2, false);
        if (facts.Taught.isEmpty())
            step.Fail(row.Place, u"%1 has no reading"_s.arg(kanji));
        for (const KanjiReading& reading : std::as_const(facts.Taught)) {
            if (isNamingUnlisted && !facts.Readings.contains(reading))
                step.Warn(row.Place, u"KANJIDIC lacks the reading %1 of %2"_s.arg(reading.ToText(), kanji));
            // Afterwards `Readings` contains every taught reading, whether KANJIDIC had it or not.
            addReading(facts, reading);
        }
    }
    const QString schoolTable = u"data/kanji/school_readings.tsv"_s;
    QSet<QChar> listed;
    for (const Row& row : step.ReadRows(schoolTable)) {
        const QChar kanji = kanjiOf(step, row, dictionary);
        if (kanji.isNull() || listed.contains(kanji)) {
            step.Fail(row.Place, u"%1 has a line already"_s.arg(kanji));
            continue;
        }
        listed << kanji;
        KanjiFacts& facts = dictionary[kanji];
        for (const QString& text : row[1].split(u',', Qt::SkipEmptyParts)) {
            const KanjiReading reading = KanjiReading::FromText(text);
            // Relies on the first table having been read in full. `Elementary` thus holds only
            // readings that are also in `Taught`.
            if (!facts.Taught.contains(reading))
                step.Fail(row.Place, u"%1 is no reading of %2 in data/kanji/readings.tsv"_s.arg(text, kanji));
            else
                facts.Elementary << reading;
        }
        if (facts.SchoolGrade < 1 || facts.SchoolGrade > LAST_SCHOOL_GRADE)
            step.Fail(row.Place, u"%1 is taught in no school grade"_s.arg(kanji));
    }
    // The check in the other direction: a kanji of grades 1 to 6 that has official readings must
    // have a line in the school table.
    for (const auto& [kanji, facts] : dictionary.asKeyValueRange()) {
        const bool isSchoolKanji = facts.SchoolGrade >= 1 && facts.SchoolGrade <= LAST_SCHOOL_GRADE;
        if (isSchoolKanji && !facts.Taught.isEmpty() && !listed.contains(kanji))
            step.Fail(schoolTable, u"%1 of school grade %2 has no line"_s.arg(kanji).arg(facts.SchoolGrade));
    }
}

} // namespace

KanjiReading KanjiReading::FromText(const QString& text)
{
    const QString hiragana = LetterUtils::ConvertKatakanaToHiragana(text);
    // Whether it is an on reading shows in the text as given, since the conversion removes the
    // difference. "カク" becomes the stem "かく" with on set; "あ-げる" becomes "あ" and "げる" with on
    // unset.
    return {hiragana.section(u'-', 0, 0), hiragana.section(u'-', 1), LetterUtils::IsLetterKatakana(text.left(1))};
}

QString KanjiReading::ToText() const
{
    if (IsOn)
        return LetterUtils::ConvertHiraganaToKatakana(Stem);
    return Okurigana.isEmpty() ? Stem : Stem + u'-' + Okurigana;
}

// Forms the noun from a kun verb by its last kana: "か-く" gives "かき", "と-まる" gives "とまり" and "あ-げる"
// gives "あげ". Without okurigana, or with an ending that is no verb's, the result is empty.
QString KanjiReading::NounForm() const
{
    // The first two strings run in parallel: an ending's index in one finds its replacement in the
    // other, so they must be changed together.
    constexpr QStringView VERB_ENDINGS = u"うくぐすつぬぶむる";
    constexpr QStringView NOUN_ENDINGS = u"いきぎしちにびみり";
    constexpr QStringView BEFORE_DROPPED_RU = u"いきぎじちびみりえけげせぜてでねべめれ";

    const qsizetype ending = Okurigana.isEmpty() ? -1 : VERB_ENDINGS.indexOf(Okurigana.back());
    if (ending < 0)
        return {};
    const QString body = Okurigana.chopped(1);
    // る is dropped only after one of the listed kana within the okurigana. If る is all there is,
    // it becomes り: "き-る" gives "きり".
    const bool dropsRu = Okurigana.endsWith(u'る') && !body.isEmpty() && BEFORE_DROPPED_RU.contains(body.back());
    return dropsRu ? Stem + body : Stem + body + NOUN_ENDINGS[ending];
}

KanjiDictionary ReadKanjiDictionary(Step& step, bool isNamingUnlisted)
{
    KanjiDictionary dictionary;
    // Null until the first literal, and again after a literal that is skipped, so that fields
    // without a kanji are passed over.
    KanjiFacts* facts = nullptr;
    QXmlStreamReader xml(readCompressed(KANJIDIC_PATH));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"literal") {
            const QString literal = xml.readElementText();
            // Kanji outside the basic plane take two QChars and are left out. The pointer is
            // renewed at each literal and nothing else is inserted while it is in use, so it stays
            // valid.
            facts = literal.size() == 1 ? &dictionary[literal.front()] : nullptr;
        } else if (facts != nullptr) {
            readField(xml, *facts);
        }
    }
    if (xml.hasError())
        step.Fail(QString::fromUtf8(KANJIDIC_PATH), xml.errorString());

    readReadingTable(step, dictionary, isNamingUnlisted);
    return dictionary;
}

QString WithOurForms(QString text)
{
    // The first character takes two QChars, so it is replaced as a string; the others are single
    // QChars.
    return text.replace(u"𠮟"_s, u"叱"_s).replace(u'塡', u'填').replace(u'剝', u'剥').replace(u'頰', u'頬');
}

} // namespace content
