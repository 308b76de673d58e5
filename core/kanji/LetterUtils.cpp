/*
 * Converts, compares, splits and limits Japanese text, mostly through convertString, which swaps a
 * letter for the one at the same position in a parallel row. The comparison form is a chain of
 * such swaps: symbols are removed first, then other alphabets become small letters, half-width and
 * full-width katakana become hiragana, and small kana are enlarged last. Reading splits come from
 * a recursive search over one shared stack of parts.
 */
#include "core/kanji/LetterUtils.h"

#include "core/questions/Markup.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"

#include <algorithm>

namespace LetterUtils {
namespace {

/// Two rows of letters that correspond position by position.
struct Pairing {
    QStringView From;
    // Must be at least as long as From, because convertString indexes it with positions found
    // there.
    QStringView To;

    [[nodiscard]] constexpr Pairing Reversed() const { return {To, From}; }
};

// The three kana rows share one order: plain, voiced, semi-voiced, small. A letter that stands
// twice, such as う, is found at its first position.
constexpr QStringView HIRAGANA =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわゐうゑをん"
    u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉゃゅょっ";
constexpr QStringView KATAKANA =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヰウヱヲン"
    u"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポァィゥェォャュョッ";
// Half-width kana are voiced by a separate mark, so their plain letters stand again in the voiced positions.
constexpr QStringView HANKAKU_KATAKANA = u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｲｳｴｦﾝ"
                                         u"ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎﾊﾋﾌﾍﾎｧｨｩｪｫｬｭｮｯ";
constexpr QStringView HANKAKU_VOICING_MARK = u"ﾞ";
static_assert(HIRAGANA.size() == KATAKANA.size() && HIRAGANA.size() == HANKAKU_KATAKANA.size());

constexpr Pairing MINI_TO_PLAIN{u"ぁぃぅぇぉゃゅょっ", u"あいうえおやゆよつ"};
constexpr Pairing DAKUON_TO_PLAIN{u"がぎぐげござじずぜぞだぢづでどばびぶべぼ",
                                  u"かきくけこさしすせそたちつてとはひふへほ"};
constexpr Pairing HAN_DAKUON_TO_PLAIN{u"ぱぴぷぺぽ", u"はひふへほ"};
constexpr Pairing HAN_DAKUON_TO_DAKUON{u"ぱぴぷぺぽ", u"ばびぶべぼ"};
constexpr Pairing PROHIBITED_TO_ZENKAKU{u":|()[]{}", u"：｜（）［］｛｝"};

// An at sign is a common stand-in for an "a".
constexpr QStringView SMALL_ALPHABET = u"abcdefghijklmnopqrstuvwxyza";
constexpr QStringView OTHER_ALPHABETS[] = {u"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ＠",
                                           u"ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ＠",
                                           u"ABCDEFGHIJKLMNOPQRSTUVWXYZ@"};
// The long vowel mark ー is among them, so ラーメン compares as らめん. The at sign is not, since
// ReguralizeAlphabet turns it into an "a".
constexpr QStringView SYMBOLS = u"()*+-/[]=#$%&'~¥_?!><（）！”＃＄％＆’＝〜｜｛｝「」＋ー：＊｀？＿＞＜；";

// Repeating the plain rows is what doubles their odds. を, ゐ, ゑ and the small vowels are absent and
// so never drawn.
constexpr QStringView HIRAGANA_BY_FREQUENCY =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわうん"
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわうん"
    u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽゃゅょっ";

QString convertString(QString text, Pairing pairing)
{
    for (QChar& letter : text) {
        // Letters outside the row, such as ヴ or ー for the kana rows, stay as they are, and the
        // length never changes.
        if (const qsizetype position = pairing.From.indexOf(letter); position >= 0)
            letter = pairing.To[position];
    }
    return text;
}

bool isOneOf(QStringView letter, QStringView letters)
{
    // The size test is needed because contains() also accepts an empty string and a run of
    // neighbouring letters such as あい.
    return letter.size() == 1 && letters.contains(letter);
}

// Tries each length for the first part and recurses on the rest. The stack in parts must be back
// in its old state on return, and finished partitions are copied from it. For がっこう in two parts, が
// is rejected because っ would start the next part, which leaves がっ+こう and がっこ+う.
void addPartitions(QStringView rest, qsizetype count, qsizetype maxPartLength, QStringList& parts,
                   QList<QStringList>& partitions)
{
    // Drops branches that cannot work out, as a part takes 1 to maxPartLength letters. With count
    // 0 only an empty rest gets past this; with a higher count the rest is not empty, which
    // first(1) below needs.
    if (rest.size() < count || rest.size() > count * maxPartLength)
        return;
    if (count == 0) {
        partitions << parts;
        return;
    }
    if (IsMiniLetter(rest.first(1)) || rest.front() == u'ん')
        return;
    for (qsizetype length = 1; length <= std::min(maxPartLength, rest.size()); ++length) {
        parts << rest.first(length).toString();
        addPartitions(rest.sliced(length), count - 1, maxPartLength, parts, partitions);
        parts.removeLast();
    }
}

} // namespace

bool IsLetterHiragana(QStringView letter)
{
    return isOneOf(letter, HIRAGANA);
}

bool IsLetterKatakana(QStringView letter)
{
    return isOneOf(letter, KATAKANA);
}

bool IsMiniLetter(QStringView letter)
{
    return isOneOf(letter, MINI_TO_PLAIN.From);
}

bool IsKanjiLetterIncluded(QStringView text)
{
    return std::ranges::any_of(text, [](QChar letter) { return IsLetterKanji(letter); });
}

QString ExtractHiraganAndKatakana(QStringView text)
{
    return text.toString().removeIf(
        [](QChar letter) { return !HIRAGANA.contains(letter) && !KATAKANA.contains(letter); });
}

QString ConvertKatakanaToHiragana(QString text)
{
    return convertString(std::move(text), {KATAKANA, HIRAGANA});
}

QString ConvertHiraganaToKatakana(QString text)
{
    return convertString(std::move(text), {HIRAGANA, KATAKANA});
}

QString ConvertToPlain(QString text)
{
    for (const Pairing& pairing : {DAKUON_TO_PLAIN, HAN_DAKUON_TO_PLAIN, MINI_TO_PLAIN})
        text = convertString(std::move(text), pairing);
    return text;
}

QString RemoveLetters(QString text, QStringView lettersToRemove)
{
    return text.removeIf([&](QChar letter) { return lettersToRemove.contains(letter); });
}

QString ReguralizeHiragana(QString text, bool reguralizeMiniLetters)
{
    text = convertString(RemoveLetters(std::move(text), HANKAKU_VOICING_MARK), {HANKAKU_KATAKANA, HIRAGANA});
    text = ConvertKatakanaToHiragana(std::move(text));
    // Small kana come last because MINI_TO_PLAIN knows only hiragana: ッ must be っ before it can
    // become つ.
    return reguralizeMiniLetters ? convertString(std::move(text), MINI_TO_PLAIN) : text;
}

QString ReguralizeAlphabet(QString text)
{
    for (const QStringView alphabet : OTHER_ALPHABETS)
        text = convertString(std::move(text), {alphabet, SMALL_ALPHABET});
    return text;
}

QString ReguralizeLetters(QString text, bool reguralizeMiniLetters, bool reguralizeAlphabet)
{
    text = RemoveLetters(std::move(text), SYMBOLS);
    if (reguralizeAlphabet)
        text = ReguralizeAlphabet(std::move(text));
    return ReguralizeHiragana(std::move(text), reguralizeMiniLetters);
}

QList<QStringList> GetAllPartitions(QStringView reading, qsizetype count, qsizetype maxPartLength)
{
    QList<QStringList> partitions;
    QStringList parts;
    // Without this test an empty reading shared among 0 kanji would give one partition with no
    // parts.
    if (count > 0)
        addPartitions(reading, count, maxPartLength, parts, partitions);
    return partitions;
}

QStringList ExpandYomiLetters(QStringList letters)
{
    // The order matters: ぱ gains は from the third pairing, when the voiced one is already past, so
    // the last pairing is needed to add ば.
    for (const Pairing& pairing : {MINI_TO_PLAIN, DAKUON_TO_PLAIN, HAN_DAKUON_TO_PLAIN, HAN_DAKUON_TO_DAKUON}) {
        // Loops over a copy because letters grows inside; what one pairing adds is seen by the
        // next pairing.
        for (const QString& letter : QStringList(letters)) {
            for (const Pairing& direction : {pairing.Reversed(), pairing}) {
                if (const QString counterpart = convertString(letter, direction); !letters.contains(counterpart))
                    letters << counterpart;
            }
        }
    }
    return letters;
}

QStringList GetRandomHiraganaLetters(int count, const QStringList& lettersToExclude)
{
    const QString pool = RemoveLetters(HIRAGANA_BY_FREQUENCY.toString(), ListToString(lettersToExclude));
    if (pool.isEmpty()) {
        Log::Error(u"No available hiragana letters after exclusion."_s);
        return {};
    }
    QStringList letters;
    // Draws do not shrink the pool, so a letter can come up again.
    while (letters.size() < count)
        letters << Random::Instance().Pick(pool);
    return letters;
}

QString ReplaceNewLinesWithTag(QString text)
{
    const QString tag = Markup::NEW_LINE_TAG.toString();
    return text.replace(u'\r', tag).replace(u'\n', tag);
}

QString ReplaceTagWithNewLines(QString text)
{
    return text.replace(Markup::NEW_LINE_TAG.toString(), u"\n"_s);
}

QString RemoveNewLineTags(QString text)
{
    return text.remove(Markup::NEW_LINE_TAG.toString());
}

QString RemoveNewLines(QString text)
{
    return RemoveLetters(std::move(text), u"\r\n");
}

int GetNumLetters(QStringView markup)
{
    qsizetype count = markup.size();
    for (const Markup::Group& group : Markup::Parse(markup).Groups)
        count -= group.Whole.size() - 1;
    return static_cast<int>(count);
}

int GetNumLines(const QString& markup, int maxLettersInLine)
{
    const int width = std::max(1, maxLettersInLine);
    int lines = 0;
    // Rounds up: 11 letters at width 5 give (11 + 4) / 5 = 3 lines. An empty piece adds 0.
    for (const QStringView piece : QStringView(markup).split(Markup::NEW_LINE_TAG))
        lines += (GetNumLetters(piece) + width - 1) / width;
    return lines;
}

QString CheckLineLength(const QString& text, int maxLineLength, const std::function<void(int)>& onOverflow)
{
    if (text.size() <= maxLineLength)
        return text;
    if (onOverflow)
        onOverflow(maxLineLength);
    QString kept = text.left(maxLineLength);
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1); // Half an emoji is not valid text.
    return kept;
}

QString CheckMultiLineLength(const QString& text, int maxLineLength, int maxLines,
                             const std::function<void(int, int)>& onOverflow)
{
    const QString tag = Markup::NEW_LINE_TAG.toString();
    QStringList lines;
    for (QString rest : ReplaceNewLinesWithTag(text).split(tag)) {
        // The body runs at least once so that a blank input line is kept.
        do {
            // This limit also ends the loop when no letter fits on a line. The text abcdefg at 3
            // letters and 2 lines keeps abc and def, and g reports the overflow.
            if (lines.size() >= maxLines) {
                if (onOverflow)
                    onOverflow(maxLineLength, maxLines);
                break;
            }
            lines << CheckLineLength(rest, maxLineLength);
            // CheckLineLength may stop one unit short of the limit to keep an emoji whole, so the
            // kept size is removed, not maxLineLength.
            rest.remove(0, lines.back().size());
        } while (!rest.isEmpty());
    }
    return lines.join(tag);
}

QString ReplaceProhibitedCharsWithZenkaku(QString text)
{
    return convertString(std::move(text), PROHIBITED_TO_ZENKAKU);
}

QStringList SplitLetters(QStringView text)
{
    return {text.begin(), text.end()};
}

QString RemoveDuplicates(QStringView letters)
{
    QStringList distinct = SplitLetters(letters);
    distinct.removeDuplicates();
    return ListToString(distinct);
}

QString ListToString(const QStringList& letters)
{
    return letters.join(QString());
}

bool IsLetterContainedInList(QStringView letter, const QStringList& list)
{
    // An item matches when it contains the letter anywhere. The empty letter is refused first
    // because every string contains it.
    return !letter.isEmpty() && std::ranges::any_of(list, [&](const QString& item) { return item.contains(letter); });
}

} // namespace LetterUtils
