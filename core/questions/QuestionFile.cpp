/*
 * Reads a table of sentences once, in the constructor, and indexes it by blanked kanji. The index
 * stores positions in the entry list, so a lookup copies out the matching entries, and both must
 * grow in step. The two naming functions choose which table a caller should open.
 */
#include "core/questions/QuestionFile.h"

#include "core/MenuStringManager.h"
#include "core/kanji/LazyTable.h"
#include "core/questions/QuestionText.h"
#include "core/settings/SettingManager.h"
#include "engine/Text.h"

#include <QJsonObject>

namespace {

QString genreSuffix(Genre genre)
{
    switch (genre) {
    case Genre::Proverbs: return u"proverbs"_s;
    case Genre::FourLetterWords: return u"four_letter_words"_s;
    case Genre::CoolKanjiLetters: return u"cool_kanji_letters"_s;
    case Genre::Puns: return u"puns"_s;
    case Genre::WiseSayings: return u"wise_sayings"_s;
    case Genre::HyakuninIsshu: return u"hyakunin_isshu"_s;
    case Genre::Introduction:
        return MenuStringManager::Instance().GetMenuLanguage() == Language::Jp ? u"introduction"_s
                                                                               : u"introduction_en"_s;
    // Genres without a case above share the business file.
    default: return u"business"_s;
    }
}

QuestionEntry readEntry(const QJsonValue& row)
{
    QuestionEntry entry;
    entry.QuestionString = row[u"QuestionString"].toString();
    entry.En = row[u"En"].toString();
    entry.Cut = row[u"Cut"].toString();
    entry.Ath = row[u"Ath"].toString();
    entry.Raw = row[u"Raw"].toString();
    // A row without a type keeps the default that the entry was built with.
    entry.Type = row[u"Type"].toString(entry.Type);
    entry.CourseNo = row[u"CourseNo"].toInt();
    return entry;
}

} // namespace

QString QuestionFile::NameForGrade(Grade grade)
{
    const bool isJlpt = SettingManager::Instance().GetKanjiGradeAssignment() == KanjiAssignment::Jlpt;
    // Both conditions are needed: under another grade assignment even the low grades use the
    // standard file.
    return (isJlpt && grade <= Grade::Eight_N3 ? NAME_JLPT_N5_N3 : NAME_STANDARD).toString();
}

QString QuestionFile::NameForGenre(Genre genre)
{
    return u"question_sentences_genre_"_s + genreSuffix(genre);
}

QuestionFile::QuestionFile(const QString& name) : name(name)
{
    for (const QJsonValue row : ReadTableRows(u"Questions/"_s + name, u"Entries")) {
        const QuestionEntry entry = readEntry(row);
        QuestionText::CheckFormat(entry.QuestionString);
        const QStringList blanks = QuestionText::ExtractQuestionKanji(entry.QuestionString);
        for (const QString& kanji : blanks) {
            // A sentence with blanks A, B, A is filed under B alone, yet it still joins the entry
            // list below.
            if (blanks.count(kanji) > 1)
                continue;
            // This test has to precede the insertion below, which creates the key; in the other
            // order no letter would be listed.
            if (!indexesByLetter.contains(kanji))
                letters << kanji;
            // The current size is the index that the entry gets when it is appended after this
            // loop.
            indexesByLetter[kanji] << entries.size();
        }
        entries << entry;
    }
}

QList<QuestionEntry> QuestionFile::EntriesForLetter(const QString& kanji) const
{
    QList<QuestionEntry> found;
    // An unknown kanji yields an empty list and adds nothing to the index.
    for (const qsizetype index : indexesByLetter.value(kanji))
        found << entries[index];
    return found;
}
