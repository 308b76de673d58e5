/*
 * Turns a course into the questions of one play, with their text converted for display.
 * LoadSingleQuestionList is the entry point: practice courses build questions from their letters
 * alone, while others go through chooseQuestions, which takes a given entry, an introduction, the
 * course's own sentences or a random draw per letter. The draw works on candidates, an ordered
 * list of letters with the sentences filed under them. One question file is held at a time and
 * shared by the lookups. Initialize drops the partner's sentences, so they have to be set after it
 * and before loading.
 */
#include "core/questions/QuestionLoader.h"

#include "core/ParamTable.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/KanjiWordManager.h"
#include "core/kanji/LetterUtils.h"
#include "core/questions/Markup.h"
#include "core/questions/MyCoursePicker.h"
#include "core/settings/SettingManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"

#include <algorithm>

namespace {

using Question = QuestionLoader::Question;

/// Marks an introduction entry as a further sentence of the question before it.
constexpr QStringView ENTRY_TYPE_GROUP = u"GROUP";

bool isMyCourse(const CourseParam& course)
{
    return course.Classification == Classification::MyCourse && course.MyCourseParam;
}

// Battles come first, so their fixed count wins even over a My Course's own number. That number is
// raised to at least 1, as it may be zero or negative.
int getNumQuestions(const CourseParam& course)
{
    if (course.Type == ParamTable::COURSE_TYPE_ONLINE_BATTLE || course.Type == ParamTable::COURSE_TYPE_FRIEND_BATTLE)
        return ParamTable::NumOnlineBattleQuestions;
    if (course.MyCourseParam && (course.MyCourseParam->CourseType == MyCourseType::ByKanjiSelection ||
                                 course.MyCourseParam->CourseType == MyCourseType::ByQuestionEntry))
        return std::max(1, course.MyCourseParam->NumQuestions);
    return ParamTable::NumTrainingQuestionsDefault;
}

/// The letters that a developer has asked for in place of every course's own.
std::optional<QStringList> overwrittenLetters()
{
    // An empty optional means that nothing is overwritten, which lets callers fall back to the
    // course's letters with value_or.
    const ParamTable& params = ParamTable::Instance();
    if (params.IsReleaseMode || !params.IsOverwriteQuestionLetterMode)
        return std::nullopt;
    return LetterUtils::SplitLetters(params.OverwriteQuestionLetters);
}

// A sequential My Course keeps the order its picker produced, and overwritten letters keep the
// order in which they were given.
bool shouldBeShuffled(const CourseParam& course)
{
    const bool isSequential = isMyCourse(course) && course.MyCourseParam->PoseOrder == MyCoursePoseOrder::Sequential;
    return !isSequential && !overwrittenLetters();
}

GradeGroup puzzleGradeGroup(Genre genre)
{
    switch (genre) {
    case Genre::FourWordPuzzle1: return GradeGroup::ElementaryLower;
    case Genre::FourWordPuzzle2: return GradeGroup::ElementaryUpper;
    case Genre::FourWordPuzzle3: return GradeGroup::JuniorHigh;
    default: return GradeGroup::High;
    }
}

QString fileNameForLetter(const QString& kanji)
{
    return QuestionFile::NameForGrade(KanjiGradeManager::Instance().GetLetterGrade(kanji));
}

// The result serves both as the letters a question asks for and as the key under which a partner's
// sentence is filed. It is empty when the sentence has no blank, which callers test for.
QString joinedBlankKanji(const QuestionEntry& entry)
{
    return LetterUtils::ListToString(QuestionText::ExtractQuestionKanji(entry.QuestionString));
}

// Works on a copy, so the stored entry stays unchanged, and letters that are already listed are
// not added twice.
QuestionEntry askingFor(const QString& letters, QuestionEntry entry)
{
    if (!entry.QuestionLetter.contains(letters))
        entry.QuestionLetter << letters;
    return entry;
}

/// Each kanji is traced over its model once and then written unaided.
QList<Question> practiceQuestions(const QStringList& letters)
{
    QList<Question> questions;
    for (const QString& kanji : letters) {
        QuestionEntry entry;
        entry.QuestionString = Markup::Write(Markup::Kind::Blank, kanji, Markup::PERMANENT_HINT) +
                               Markup::Write(Markup::Kind::Blank, kanji, {});
        // Set here because LoadSingleQuestionList returns before its conversion loop for practice
        // courses.
        entry.ConvertedQuestionString = entry.QuestionString;
        entry.QuestionLetter = {kanji};
        entry.Type = ParamTable::QuestionEntryTypeToString(QuestionEntryType::PRACTICE);
        questions << Question{entry};
    }
    return questions;
}

QList<Question> ownSentenceQuestions(const MyCourseParam& course)
{
    QList<Question> questions;
    for (const QuestionEntry& entry : MyCoursePicker::PickEntries(course)) {
        QuestionText::CheckFormat(entry.QuestionString);
        // A sentence without a blank has nothing to ask, so it is logged and left out; the play
        // may then be shorter than the course's number.
        if (const QString letters = joinedBlankKanji(entry); !letters.isEmpty())
            questions << Question{askingFor(letters, entry)};
        else
            Log::Error(u"No blank found in question:"_s + entry.QuestionString);
    }
    return questions;
}

} // namespace

void QuestionLoader::Initialize()
{
    currentQuestionIndex = 0;
    subMyQuestionEntries.clear();
}

void QuestionLoader::ProceedToNextQuestion()
{
    // On the last question the index stays put, so it does not run past the list.
    if (!IsCurrentQuestionTheLast())
        ++currentQuestionIndex;
}

// The reference holds only until a call with another name, which destroys the held file and reads
// the new one in its place. Callers finish with one file, or copy from it, before asking for the
// next.
const QuestionFile& QuestionLoader::fileNamed(const QString& name)
{
    if (!file || file->Name() != name)
        file.emplace(name);
    return *file;
}

void QuestionLoader::LoadSingleQuestionList(const CourseParam& course, bool isYomiMode)
{
    if (course.Type == ParamTable::COURSE_TYPE_PRACTICE) {
        ActiveEntries = practiceQuestions(course.QuestionLetters);
        return;
    }
    ActiveEntries = chooseQuestions(course, isYomiMode);
    for (Question& question : ActiveEntries) {
        for (QuestionEntry& entry : question) {
            // The conversion depends on the letters asked for, so QuestionLetter has to be filled
            // while the questions are chosen.
            entry.ConvertedQuestionString =
                ConvertStringForQuestion(entry.QuestionString, entry.QuestionLetter, course.Grade, isYomiMode);
            entry.IsYomi = isYomiMode;
        }
    }
}

QList<Question> QuestionLoader::chooseQuestions(const CourseParam& course, bool isYomiMode)
{
    // A course of these types without an entry gives an empty list, not a fallback to other
    // sentences.
    if (course.Type == ParamTable::COURSE_TYPE_ONE_SHOT || course.Type == ParamTable::COURSE_TYPE_SPECIFIED_LETTER)
        return course.OneShotQuestionEntry ? QList<Question>{Question{*course.OneShotQuestionEntry}}
                                           : QList<Question>();
    // Returns ahead of the cut and the shuffle below, so an introduction is played whole and in
    // file order.
    if (course.Genre == Genre::Introduction)
        return introductionQuestions(course.CourseNo);

    const bool hasOwnSentences =
        isMyCourse(course) && course.MyCourseParam->CourseType == MyCourseType::ByQuestionEntry;
    QList<Question> questions =
        hasOwnSentences ? ownSentenceQuestions(*course.MyCourseParam) : drawQuestions(course, isYomiMode);
    // Cut before shuffling: priority decides what is asked, chance only in which order.
    questions = questions.mid(0, getNumQuestions(course));
    if (shouldBeShuffled(course))
        Random::Instance().Shuffle(questions);
    return questions;
}

QList<Question> QuestionLoader::introductionQuestions(int courseNo)
{
    QList<Question> questions;
    for (QuestionEntry entry : fileNamed(QuestionFile::NameForGenre(Genre::Introduction)).Entries()) {
        if (entry.CourseNo != courseNo)
            continue;
        entry.QuestionLetter = ExtractQuestionKanji(entry.QuestionString);
        // Entries typed plain, GROUP, plain become two questions of two sentences and one. A GROUP
        // entry that comes first has nothing to join and opens a question itself.
        if (entry.Type != ENTRY_TYPE_GROUP || questions.isEmpty())
            questions.emplace_back();
        questions.back() << entry;
    }
    return questions;
}

QList<Question> QuestionLoader::drawQuestions(const CourseParam& course, bool isYomiMode)
{
    const Candidates candidates = gatherCandidates(course);
    // Reading mode and genre courses ask one sentence per letter; other courses ask several, up to
    // the limit in ParamTable.
    const bool isSingleSentence = isYomiMode || course.Classification == Classification::ByGenre;

    QList<Question> questions;
    for (const QString& letter : candidates.Letters) {
        QList<QuestionEntry> sentences = candidates.Sentences.value(letter);
        if (sentences.isEmpty()) {
            Log::Error(u"No Question found for letter:"_s + letter);
            // The letter is skipped and not replaced, so fewer questions may result than there are
            // letters.
            continue;
        }
        // Shuffling the local copy before taking the front makes the choice of sentences random
        // without touching the candidates.
        Random::Instance().Shuffle(sentences);
        Question& question = questions.emplace_back();
        for (const QuestionEntry& entry :
             sentences.mid(0, isSingleSentence ? 1 : ParamTable::NumMaxQuestionEntryPerLetter))
            question << askingFor(letter, entry);
    }
    return questions;
}

QuestionLoader::Candidates QuestionLoader::gatherCandidates(const CourseParam& course)
{
    if (isMyCourse(course))
        return gatherMyCourseCandidates(*course.MyCourseParam);

    Candidates candidates;
    const bool isByGenre = course.Classification == Classification::ByGenre;
    if (isByGenre && ParamTable::IsGenreFourWordPuzzle(course.Genre)) {
        for (const QuestionEntry& puzzle : KanjiWordManager::Instance().GenerateFourWordPuzzleQuestionEntries(
                 puzzleGradeGroup(course.Genre), getNumQuestions(course))) {
            candidates.Letters << puzzle.QuestionLetter.front();
            candidates.Sentences[candidates.Letters.back()] << puzzle;
        }
        return candidates;
    }

    // The reference stays valid to the end of this function because no other file is requested
    // after it.
    const QuestionFile& source =
        fileNamed(isByGenre ? QuestionFile::NameForGenre(course.Genre) : QuestionFile::NameForGrade(course.Grade));
    candidates.Letters = overwrittenLetters().value_or(
        isByGenre ? RemoveDuplicateAndShuffuleKanji(source.Letters(), getNumQuestions(course))
                  : course.QuestionLetters);
    // A letter that the file lacks gets an empty list here, which drawQuestions later logs and
    // skips.
    for (const QString& letter : std::as_const(candidates.Letters))
        candidates.Sentences[letter] = source.EntriesForLetter(letter);
    return candidates;
}

QuestionLoader::Candidates QuestionLoader::gatherMyCourseCandidates(const MyCourseParam& course)
{
    Candidates candidates;
    candidates.Letters = overwrittenLetters().value_or(course.CourseType == MyCourseType::FromMyLibrary
                                                           ? SettingManager::Instance().GetAllMyLibraryKanjiLetterList()
                                                           : MyCoursePicker::SortLettersByPriority(course));

    // File by file, so that none is read twice.
    QMap<QString, QStringList> lettersByFile;
    // Only the lookup is grouped by file; the letter list itself keeps its priority order, which
    // decides what survives the later cut.
    for (const QString& letter : std::as_const(candidates.Letters))
        lettersByFile[fileNameForLetter(letter)] << letter;
    for (const auto& [name, letters] : lettersByFile.asKeyValueRange()) {
        for (const QString& letter : std::as_const(letters))
            candidates.Sentences[letter] = fileNamed(name).EntriesForLetter(letter);
    }

    addPartnerSentences(candidates);
    // Has to follow the partner's sentences, which append their letters once per added sentence.
    // The first occurrence stays, so a letter the course already has keeps its place and merely
    // gains sentences, while new ones go to the end and are the first to be cut.
    candidates.Letters.removeDuplicates();
    return candidates;
}

void QuestionLoader::addPartnerSentences(Candidates& candidates) const
{
    for (const Question& group : subMyQuestionEntries) {
        for (const QuestionEntry& entry : group) {
            const QString letters = joinedBlankKanji(entry);
            if (letters.isEmpty())
                continue;
            // Creates an empty list when the letters are new, so a partner can bring in kanji that
            // the course does not have.
            QList<QuestionEntry>& sentences = candidates.Sentences[letters];
            // A sentence that both players have is filed once, so it cannot be drawn twice for the
            // same letters.
            if (std::ranges::none_of(sentences, [&](const QuestionEntry& own) { return own.IsContentsEqual(entry); })) {
                sentences << entry;
                candidates.Letters << letters;
            }
        }
    }
}

// Takes the first sentences in file order, without a shuffle, so repeated calls give the same
// list.
QList<QuestionEntry> QuestionLoader::GetAllQuestionListForLetter(const QString& kanji, int maxEntries)
{
    QList<QuestionEntry> entries = fileNamed(fileNameForLetter(kanji)).EntriesForLetter(kanji).mid(0, maxEntries);
    for (QuestionEntry& entry : entries) {
        entry.ConvertedQuestionString =
            ConvertStringForQuestion(entry.QuestionString, {kanji}, ParamTable::GetUpmostGrade(), false);
    }
    return entries;
}

QStringList QuestionLoader::RemoveDuplicateAndShuffuleKanji(QStringList letters, int count)
{
    letters.removeDuplicates();
    // Too few letters is logged but not fatal: 3 distinct letters with a count of 10 return just
    // those 3.
    if (letters.size() < count) {
        Log::Error(u"Error input_kanji:%1, output_length:%2, kanji_hash_wo_duplicates.Count%3"_s
                       .arg(LetterUtils::ListToString(letters))
                       .arg(count)
                       .arg(letters.size()));
    }
    // Shuffled before the cut, so that letters from the whole list have a chance and not just the
    // first ones.
    Random::Instance().Shuffle(letters);
    return letters.mid(0, count);
}
