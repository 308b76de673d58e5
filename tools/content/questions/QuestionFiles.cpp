/*
 * Turns the tables of sentences into question files, checking each sentence on the way. Run
 * compiles one collection after another; each row passes through addSentence, which files it in
 * the shared sentence index, checks it, and adds an entry if no fault bars it. Accepted sentences
 * also feed the glossary and the list of authors, so those two tables are written at the very end.
 * Faults are reported to the step and the work goes on, so one run shows many of them.
 */
#include "tools/content/questions/QuestionFiles.h"

#include "core/kanji/LetterUtils.h"
#include "core/questions/Markup.h"
#include "tools/content/questions/BlankWords.h"
#include "tools/content/questions/Glossary.h"
#include "tools/content/questions/ReadingCheck.h"
#include "tools/content/questions/SentenceCheck.h"
#include "tools/content/questions/SentenceIndex.h"
#include "tools/content/questions/Spelling.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

namespace content {
namespace {

using Style = Collection::Style;

// Both numbers count rows from the top of a grade table, so they depend on the order of its rows.
constexpr qsizetype ELEMENTARY_GRADES = 6;
constexpr qsizetype JLPT_LEVELS_WITH_OWN_FILE = 3;
constexpr int MIN_SENTENCES_FOR_ELEMENTARY_KANJI = 3;
constexpr int MIN_SENTENCES_FOR_KANJI = 2;
/// The questions of one battle.
constexpr qsizetype MIN_KANJI_IN_GENRE = 10;
const QString AUTHORS = u"data/questions/authors.tsv"_s;

// What compile returns for a collection. The counts and entries cover accepted sentences, so a
// rejected one does not help to meet a minimum.
struct CompiledFile {
    QJsonArray Entries;
    QHash<QChar, int> SentencesByBlank;
    QSet<int> CourseNumbers;
    /// Where each drill sentence stands, by its text with the blank's word masked.
    QHash<QString, QString> Frames;
    /// What the drill sentences of the file being read ask of each kanji.
    BlankWords Asked;
};

// Holds what the collections share: the dictionaries, the checks, the glossary and the sentence
// index. Because the index outlives each call of compile, a sentence is also compared with those
// of collections compiled earlier.
class Compiler {
public:
    explicit Compiler(Step& step)
        : step(step), kanji(ReadKanjiDictionary(step)), words(step), readings(step, kanji, words),
          glossary(step, words), spelling(step), schoolGrades(gradeLetters(u"kanji_grade"_s)),
          taughtLetters(LetterUtils::ListToString(schoolGrades))
    {
        for (const Row& row : step.ReadRows(AUTHORS))
            englishAuthors[row[0]] = row[1];
    }

    void Run()
    {
        // Going first puts the meanings of the example words ahead of those from sentences, so
        // they are the last to be dropped when the glossary limits how many it shows.
        addExampleWords();

        const Collection standard{u"standard"_s, {}, Style::Drill, 12};
        const CompiledFile standardFile = compile(standard);
        // The grades of the table are split in two here: the first six need three sentences for
        // each kanji, the rest need two.
        requireSentences(standard, standardFile, schoolGrades.mid(0, ELEMENTARY_GRADES),
                         MIN_SENTENCES_FOR_ELEMENTARY_KANJI);
        requireSentences(standard, standardFile, schoolGrades.mid(ELEMENTARY_GRADES), MIN_SENTENCES_FOR_KANJI);

        const Collection jlpt{u"jlpt"_s, u"_jlpt"_s, Style::Drill, 12};
        requireSentences(jlpt, compile(jlpt), gradeLetters(u"kanji_grade_jlpt"_s).mid(0, JLPT_LEVELS_WITH_OWN_FILE),
                         MIN_SENTENCES_FOR_KANJI);

        for (const Collection& each :
             {genre(u"business"_s, Style::Free, 15, 150), genre(u"proverbs"_s, Style::Free, 10, 150, true),
              genre(u"four_letter_words"_s, Style::Free, 10, 200, true),
              genre(u"cool_kanji_letters"_s, Style::Free, 17, 100), genre(u"puns"_s, Style::Free, 15, 100),
              genre(u"wise_sayings"_s, Style::Quotation, 15, 100), genre(u"hyakunin_isshu"_s, Style::Poem, 15, 100)}) {
            const CompiledFile file = compile(each);
            // Either shortage is enough to fail: 200 sentences that blank only nine different
            // kanji are refused as well.
            if (file.Entries.size() < each.MinSentences || file.SentencesByBlank.size() < MIN_KANJI_IN_GENRE) {
                step.Fail(each.Source,
                          u"has %1 sound sentences on %2 kanji, and needs %3 on %4"_s.arg(file.Entries.size())
                              .arg(file.SentencesByBlank.size())
                              .arg(each.MinSentences)
                              .arg(MIN_KANJI_IN_GENRE));
            }
        }

        // The English introduction is the same course for another interface, and shares its sentences.
        const Collection english = genre(u"introduction_en"_s, Style::Introduction, 17, 0);
        const QSet<int> courses = compile(genre(u"introduction"_s, Style::Introduction, 17, 0)).CourseNumbers;
        // The null index keeps the repeated sentences from being reported as copies. The courses
        // are compared as sets, so neither their order nor the number of rows in each matters.
        if (compile(english, nullptr).CourseNumbers != courses)
            step.Fail(english.Source, u"must have the same courses as the Japanese introduction"_s);

        // Asked once the collections are compiled, since the two sentences of a pair may stand in
        // different files.
        for (const SentenceIndex::NearCopy& copy : sentences.NearCopies()) {
            step.Fail(copy.Later, u"%1 tells the scene of %2 again with a word changed: %3"_s.arg(
                                      copy.Text, copy.Earlier, copy.EarlierText));
        }

        // Looser, and so a report to read rather than a fault.
        for (const SentenceIndex::LooseCopy& copy : sentences.LooseCopies()) {
            step.Warn(copy.Later, u"%1 ends on %2 and shares %3 with %4: %5"_s.arg(copy.Text, copy.Predicate,
                                                                                   copy.Shared.join(u'・'),
                                                                                   copy.Earlier, copy.EarlierText));
        }

        glossary.Write(step);
        writeAuthors();
    }

private:
    // For "puns" the source is genre/puns.tsv and the resource question_sentences_genre_puns.
    // Quotations and poems count as quoted whatever the flag says, so it matters for the other
    // styles, such as the proverbs.
    static Collection genre(const QString& name, Style style, int lettersInLine, int minSentences,
                            bool isQuoted = false)
    {
        return {u"genre/%1.tsv"_s.arg(name),
                u"_genre_"_s + name,
                style,
                lettersInLine,
                minSentences,
                isQuoted || style == Style::Quotation || style == Style::Poem};
    }

    // The table is read from the step's output folder, so it must have been written there before
    // the Compiler is made. A field that is missing or is no array gives no rows.
    QJsonArray tableRows(const QString& table, QStringView field)
    {
        return QJsonDocument::fromJson(step.Read(step.OutputPath(u"Common/%1.json"_s.arg(table))))[field].toArray();
    }

    QStringList gradeLetters(const QString& table)
    {
        // One string of letters for each row, in table order, which the calls of mid() in Run rely
        // on.
        QStringList grades;
        for (const QJsonValue row : tableRows(table, u"KanjiGradeEntries"))
            grades << row[u"Letters"].toString();
        return grades;
    }

    void addExampleWords()
    {
        for (const QJsonValue row : tableRows(u"kanji_word"_s, u"LetterWordEntries")) {
            // A row that lacks one of these lists simply adds no words from it.
            for (const QStringView list : {QStringView(u"Pre"), QStringView(u"Post"), QStringView(u"Ex")}) {
                for (const QJsonValue word : row[list].toArray()) {
                    if (const ReadText text(word[u"w"].toString()); !glossary.AddExampleWord(text))
                        step.Fail(text.Plain, u"has no translation: see data/kanji/word_translations.tsv"_s);
                }
            }
        }
    }

    CompiledFile compile(const Collection& collection) { return compile(collection, &sentences); }

    /// `index` is where the file's sentences must be new, or null for a file that repeats another's.
    CompiledFile compile(const Collection& collection, SentenceIndex* index)
    {
        const QString source = u"data/questions/"_s + collection.Source;
        const bool isFile = QFileInfo(step.SourcePath(source)).isFile();
        CompiledFile file;
        // A collection is either one file or a folder of them. The entries of a folder's files end
        // up together in a single resource.
        for (const QString& path : isFile ? QStringList{source} : step.SourceFiles(source, u"*.tsv"_s)) {
            for (const Row& row : step.ReadRows(path)) {
                if (collection.Kind == Style::Introduction)
                    addIntroductionRow(row, collection, index, file);
                else
                    addSentence(row.Place, {row[0], row[1], row[2]}, {{u"Type"_s, QString()}}, collection, index, file,
                                isSchoolGradeFile(path));
            }
            // This runs once for each file, and empties the record of words asked, whereas the
            // frames and the counts by kanji carry on through the whole collection.
            if (collection.Kind == Style::Drill)
                warnOfRepeatedWords(file);
        }
        const QString name = u"question_sentences"_s + collection.Name;
        step.WriteJson(u"Questions/"_s + name, {{u"Name"_s, name}, {u"Entries"_s, file.Entries}});
        return file;
    }

    void addIntroductionRow(const Row& row, const Collection& collection, SentenceIndex* index, CompiledFile& file)
    {
        // The columns are course number, type, marked-up sentence, English and raw text. A number
        // that cannot be read becomes 0.
        const int courseNo = row[0].toInt();
        const QString type = row[1];
        // The leading comma makes the empty string the first type, so a row may leave its type
        // blank.
        const QStringList types = u",RAW,GROUP,HINT,ERASER,HINT_SUGGEST,LIB_SUGGEST,REF_SUGGEST"_s.split(u',');
        const QJsonObject entry{{u"CourseNo"_s, courseNo}, {u"Type"_s, type}, {u"Raw"_s, row[4]}};
        // A GROUP row needs an earlier row of the same course: HINT and then GROUP in course 3 is
        // accepted, but GROUP as the first row of course 4 is not.
        if (!types.contains(type) || (type == u"GROUP" && !file.CourseNumbers.contains(courseNo)))
            step.Fail(row.Place, u"the type %1 is unknown, or cannot open a course"_s.arg(type));
        else if (type != u"RAW")
            addSentence(row.Place, {row[2], row[3], {}}, entry, collection, index, file);
        else if (row[4].isEmpty())
            step.Fail(row.Place, u"a RAW entry needs its text"_s);
        else if (const QStringList faults = spelling.Check(row[4]); !faults.isEmpty())
            step.Fail(row.Place, faults.join(u"; "_s));
        else
            file.Entries << entry;
        // Recorded even if the row failed, so that one bad opening row does not bring a second
        // fault on the GROUP row after it.
        file.CourseNumbers << courseNo;
    }

    /// The files of the six school grades, whose blanks ask only what elementary school teaches.
    static bool isSchoolGradeFile(const QString& path) { return QFileInfo(path).baseName().startsWith(u"grade-"_s); }

    // The entry comes with the fields that depend on the kind of file, and is taken by value so
    // that the sentence's own fields can be added to it.
    void addSentence(const QString& place, const Sentence& sentence, QJsonObject entry, const Collection& collection,
                     SentenceIndex* index, CompiledFile& file, bool isSchoolGrade = false)
    {
        const ReadText text(sentence.Markup);
        const QList<Morpheme> morphemes = tagger.Parse(text.Plain);
        const auto fileSentence = [&] {
            return collection.IsQuoted ? index->Add(text, morphemes, place) : index->AddWritten(text, morphemes, place);
        };
        // The sentence is filed before it is checked, so a later copy of it is reported even when
        // this one is rejected. Being a copy does not end the work here, and other faults still
        // come to light.
        if (const QString earlier = index ? fileSentence() : QString(); !earlier.isEmpty())
            step.Fail(place, u"the sentence %1 already stands at %2"_s.arg(text.Plain, earlier));
        QStringList faults =
            CheckSentence(sentence, morphemes, collection, taughtLetters) + spelling.Check(sentence.English);
        // The readings are checked only in a sentence that passed the checks above.
        if (faults.isEmpty())
            faults = readings.Check(text, morphemes) + readings.CheckBlanks(text, isSchoolGrade);
        for (const QString& fault : std::as_const(faults))
            step.Fail(place, fault);
        // What is found here is not added to the faults, so even where it fails the step, the
        // sentence still gets its entry.
        if (faults.isEmpty()) {
            // Quotations and names keep readings outside the table, so beyond the school grades this is a report.
            for (const QString& fault : readings.CheckShown(text, isSchoolGrade)) {
                if (isSchoolGrade)
                    step.Fail(place, fault);
                else
                    step.Warn(place, fault);
            }
        }
        // The author is looked up last, so that one whose sentences were all rejected is not
        // listed as shipped.
        if (!faults.isEmpty() || !knowsAuthor(place, sentence.Author))
            return;

        for (const Markup::Group& group : Markup::Parse(sentence.Markup).Groups) {
            if (group.Type != Markup::Kind::Blank)
                continue;
            // Counts blanks rather than sentences, under the first kanji of each: two blanks in a
            // sentence add to two counts, or twice to the same one.
            ++file.SentencesByBlank[group.Kanji.front()];
            if (collection.Kind == Style::Drill)
                requireFreshFrame(place, text.Plain, morphemes, text.Plain.indexOf(group.Kanji), file);
        }
        if (collection.Kind == Style::Drill)
            file.Asked.Add(text, morphemes, place);
        entry[u"QuestionString"] = sentence.Markup;
        entry[u"En"] = sentence.English;
        // Cutting also records the translations in the glossary, so it must wait until the
        // sentence is accepted. Poems are passed as classical, which makes the glossary more
        // careful with words in kana.
        entry[u"Cut"] = glossary.Cut({text, sentence.English, collection.Kind == Style::Poem}, morphemes);
        if (!sentence.Author.isEmpty())
            entry[u"Ath"] = sentence.Author;
        file.Entries << entry;
    }

    /// The plate names an author in the player's language, so an English player needs each author's English name.
    bool knowsAuthor(const QString& place, const QString& author)
    {
        // An author who is absent from the table and one whose English cell is empty both give an
        // empty value here, and are refused alike.
        if (author.isEmpty() || !englishAuthors.value(author).isEmpty()) {
            shippedAuthors << author;
            return true;
        }
        step.Fail(place, u"the author %1 has no English name: see %2"_s.arg(author, AUTHORS));
        return false;
    }

    void writeAuthors()
    {
        QJsonArray rows;
        for (const auto& [author, english] : englishAuthors.asKeyValueRange()) {
            // The table may hold authors whom no accepted sentence names; they are left out.
            if (shippedAuthors.contains(author))
                rows << QJsonObject{{u"Key"_s, author}, {u"En"_s, english}};
        }
        step.WriteJson(u"Common/author_translation"_s, {{u"RawTranslationEntries"_s, rows}});
    }

    void requireFreshFrame(const QString& place, QString text, const QList<Morpheme>& morphemes, qsizetype blank,
                           CompiledFile& file)
    {
        for (const Morpheme& word : morphemes) {
            // The whole word becomes one □, whatever its length. With the blank on 業, 兄は大学を卒業した
            // becomes 兄は大学を□した if the analyser takes 卒業 as a word, and the same sentence with 退学
            // there has the same frame.
            if (word.Covers(blank))
                text.replace(word.Start, word.Surface.size(), u'□');
        }
        if (file.Frames.contains(text))
            step.Fail(place, u"the frame %1 is already used at %2"_s.arg(text, file.Frames[text]));
        // The newest place replaces the older one, so a third use of a frame is reported against
        // the second.
        file.Frames[text] = place;
    }

    /// A kanji's sentences in one file teach it in different words. The data still asks many a word twice, so this is
    /// a report to mend from rather than a fault.
    void warnOfRepeatedWords(CompiledFile& file)
    {
        for (const BlankWords::Repeat& repeat : file.Asked.Repeats()) {
            // The first place is the one referred to and gets no warning: a word asked at three
            // places gives two warnings.
            for (const QString& place : repeat.Places.mid(1))
                step.Warn(place, u"asks %1, as %2 does"_s.arg(repeat.Word, repeat.Places.front()));
        }
        file.Asked = {};
    }

    void requireSentences(const Collection& collection, const CompiledFile& file, const QStringList& grades, int count)
    {
        // Strikes out the kanji that have enough sentences and reports those left in a single
        // fault. A kanji that was never blanked counts as 0, so it stays in the list.
        const QString lacking = LetterUtils::ListToString(grades).removeIf(
            [&](QChar letter) { return file.SentencesByBlank.value(letter) >= count; });
        if (!lacking.isEmpty())
            step.Fail(collection.Source, u"fewer than %1 sound sentences ask for %2"_s.arg(count).arg(lacking));
    }

    // The order of these members matters, as they are initialised in it: the glossary keeps a
    // reference to words, reading the grades needs step, and taughtLetters is built from
    // schoolGrades.
    Step& step;
    KanjiDictionary kanji;
    WordDictionary words;
    MorphemeTagger tagger;
    ReadingCheck readings;
    Glossary glossary;
    Spelling spelling;
    SentenceIndex sentences;
    QStringList schoolGrades;
    QString taughtLetters;
    /// Sorted, so that the table is written in the same order on every build.
    QMap<QString, QString> englishAuthors;
    QSet<QString> shippedAuthors;
};

} // namespace

void CompileQuestionFiles(Step& step)
{
    // The state lives in this temporary, so each call starts with an empty index and glossary.
    Compiler(step).Run();
}

} // namespace content
