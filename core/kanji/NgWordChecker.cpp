/*
 * Decides whether a text is an NG word. The word lists and the tested text go through
 * ReguralizeLetters with the same settings, so that spelling variants meet in one form. English
 * words and short words without kanji must equal the whole text, while the others are searched for
 * inside it.
 */
#include "core/kanji/NgWordChecker.h"

#include "core/kanji/LetterUtils.h"
#include "engine/Text.h"

#include <QJsonObject>

#include <algorithm>

namespace {

constexpr qsizetype SHORT_WORD_LEN_THRESH = 3;

QStringList readWords(const QString& resource)
{
    QStringList words;
    for (const QJsonValue row : ReadTableRows(resource, u"RawNgWordEntries"))
        words << LetterUtils::ReguralizeLetters(row[u"wd"].toString(), true, true);
    // A word of symbols alone becomes empty here and would match any text that also reduces to
    // nothing.
    words.removeAll(QString());
    return words;
}

} // namespace

NgWordChecker::NgWordChecker() : ngWords(loadTables) {}

NgWordChecker::NgWords NgWordChecker::loadTables()
{
    const QStringList english = readWords(u"Common/ng_words_en"_s);
    NgWords words{.AsWholeText = {english.begin(), english.end()}, .Anywhere = {}};
    for (const QString& word : readWords(u"Common/ng_words_jp"_s)) {
        // Three kana are still short and count only as the whole text; four kana, or a single
        // kanji, count anywhere.
        if (word.size() > SHORT_WORD_LEN_THRESH || LetterUtils::IsKanjiLetterIncluded(word))
            words.Anywhere << word;
        else
            words.AsWholeText << word;
    }
    return words;
}

bool NgWordChecker::IsWordNg(const QString& word) const
{
    const QString text = LetterUtils::ReguralizeLetters(word, true, true);
    return ngWords->AsWholeText.contains(text) ||
           std::ranges::any_of(ngWords->Anywhere, [&](const QString& ngWord) { return text.contains(ngWord); });
}
