/*
 * Decodes the dictionary into one string, cuts it into words that are views of that string, and
 * indexes pointers to those words. Lookups sort their hits so that common words lead, and glosses
 * are parsed anew on each request for senses.
 */
#include "tools/content/japanese/WordDictionary.h"

#include "core/kanji/LetterUtils.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace content {
namespace {

constexpr qsizetype MAX_SUMMARY_LENGTH = 32;
constexpr qsizetype MAX_GLOSSES_IN_SUMMARY = 2;

QString fromEucJp(QByteArray bytes)
{
    // One UTF-16 unit per input byte is room enough, since EUC-JP spends at least a byte on each;
    // the unused rest is chopped below.
    QString text(bytes.size(), Qt::Uninitialized);
    char* in = bytes.data();
    auto* out = reinterpret_cast<char*>(text.data());
    auto inLeft = static_cast<std::size_t>(bytes.size());
    std::size_t outLeft = inLeft * sizeof(QChar);
    iconv_t converter = iconv_open("UTF-16LE//IGNORE", "EUC-JP");
    // An invalid sequence costs one byte and conversion resumes after it; another error, such as a
    // character cut off at the end, stops the loop.
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) != 0 && errno == EILSEQ && inLeft > 0) {
        ++in;
        --inLeft;
    }
    iconv_close(converter);
    text.chop(static_cast<qsizetype>(outLeft / sizeof(QChar)));
    return text;
}

/// A line is `spelling [reading] /English/…/`, without the reading when the spelling is in kana.
Word readLine(QStringView line)
{
    // The line must contain a slash, which the constructor ensures by passing only lines that end
    // in one.
    const qsizetype english = line.indexOf(u'/');
    const QStringView head = line.first(english).trimmed();
    const qsizetype reading = head.indexOf(u" [");
    if (reading < 0)
        return {head, head, line.sliced(english)};
    return {head.first(reading), head.sliced(reading + 2).chopped(1), line.sliced(english)};
}

QString withoutNotes(QStringView gloss)
{
    QString kept;
    int depth = 0;
    for (const QChar letter : gloss) {
        // Counting the opening before the test and the closing after it drops both parentheses. An
        // unmatched closing one is kept and leaves the depth at 0.
        depth += letter == u'(' ? 1 : 0;
        if (depth == 0)
            kept += letter;
        depth -= letter == u')' && depth > 0 ? 1 : 0;
    }
    return kept.simplified();
}

} // namespace

QString Sense::Summary() const
{
    QStringList kept;
    for (const QString& gloss : Glosses) {
        const QString bare = withoutNotes(gloss);
        if (bare.isEmpty() || kept.contains(bare))
            continue;
        kept << bare;
        // The first gloss stays however long it is. A later one that breaks a limit is dropped and
        // ends the search.
        if (kept.size() > 1 && (kept.size() > MAX_GLOSSES_IN_SUMMARY || kept.join(u", ").size() > MAX_SUMMARY_LENGTH)) {
            kept.removeLast();
            break;
        }
    }
    return kept.join(u", ");
}

QList<Sense> Word::Senses() const
{
    QList<Sense> senses(1);
    for (QStringView gloss : English.split(u'/', Qt::SkipEmptyParts)) {
        // Tags lead a gloss, each group in parentheses; a number among them starts the next sense.
        QStringList tags;
        // From "(v1,vt) (1) to eat" this takes the tags v1, vt and 1 and leaves "to eat". A lone
        // "(P)" has no space after it, so it stays whole for the check below.
        for (qsizetype end = 0; gloss.startsWith(u'(') && (end = gloss.indexOf(u") ")) > 0;
             gloss = gloss.sliced(end + 2))
            tags += gloss.sliced(1, end - 1).toString().split(u',');
        if (std::ranges::any_of(tags, [](const QString& tag) { return tag.toInt() > 1; }))
            senses.emplace_back();
        senses.back().Tags += tags;
        if (gloss != u"(P)")
            senses.back().Glosses << gloss.toString();
    }
    return senses;
}

bool Word::IsUsuallyKana() const
{
    return Spelling == Reading || Senses().front().Tags.contains(u"uk");
}

WordDictionary::WordDictionary(Step& step) : text(fromEucJp(step.Read(u"/usr/share/edict/edict"_s)))
{
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'/'))
            words.push_back(readLine(line));
    }
    bySpelling.reserve(std::ssize(words));
    byReading.reserve(std::ssize(words));
    // Indexed only once `words` is complete, because growing the vector could move its elements
    // and leave the pointers dangling.
    for (const Word& word : words) {
        bySpelling.insert(word.Spelling, &word);
        byReading.insert(word.Reading, &word);
    }
}

QList<const Word*> WordDictionary::find(const Index& index, QStringView key)
{
    QList<const Word*> found = index.values(key);
    // False sorts before true, so common words lead; ties go by address, which is the order of the
    // lines.
    std::ranges::sort(found, {}, [](const Word* word) { return std::pair(!word->IsCommon(), word); });
    return found;
}

const Word* WordDictionary::Find(QStringView spelling, QStringView reading) const
{
    for (const Word* word : Spelt(spelling)) {
        if (LetterUtils::ConvertKatakanaToHiragana(word->Reading.toString()) == reading)
            return word;
    }
    return nullptr;
}

} // namespace content
