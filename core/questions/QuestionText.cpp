/*
 * Breaks marked-up sentences into groups of a kanji and its reading, and from those builds kanji
 * lists, joined readings, the display form and plain text. Nothing is kept between calls: each
 * conversion or extraction parses its sentence anew. The display form takes two stages:
 * findConnections ties groups to the question letter they touch, then each group is shown as a
 * blank, with furigana or as bare kanji. The tagger is consulted only in reading mode, when a
 * group touching a blank could share a word with it.
 */
#include "core/questions/QuestionText.h"

#include "core/ParamTable.h"
#include "core/kanji/FourWordPuzzle.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/LetterUtils.h"
#include "core/kanji/YomiganaManager.h"
#include "core/questions/Markup.h"
#include "engine/Log.h"
#include "engine/Text.h"

#include <algorithm>

using Markup::Group;
using Markup::Kind;

namespace {

Grade gradeOf(QStringView letter)
{
    return KanjiGradeManager::Instance().GetLetterGrade(letter);
}

Markup::Sentence parse(const QString& questionString)
{
    Markup::Sentence sentence = Markup::Parse(questionString);
    // A stray bracket is only logged, in release mode too; callers still get the sentence and work
    // with the groups that were recognised.
    if (sentence.HasStrayBracket)
        Log::Error(u"Format error: a bracket belongs to no group. question_string:"_s + questionString);
    return sentence;
}

// `part` picks what is copied from each wanted group: its kanji alone, or the whole group with its
// brackets.
QStringList extract(const QString& questionString, bool onlyBlanks, QStringView Group::*part)
{
    QStringList parts;
    // The loop binds to a member of the returned sentence, which keeps that temporary alive; an
    // accessor returning a reference would not.
    for (const Group& group : parse(questionString).Groups) {
        const bool isWanted = group.Type == Kind::Blank || (group.Type == Kind::Shown && !onlyBlanks);
        if (isWanted && gradeOf(group.Kanji) != Grade::OverTwo)
            parts << (group.*part).toString();
    }
    return parts;
}

QString withFurigana(const Group& group)
{
    return Markup::Write(Kind::Furigana, group.Kanji, group.Yomi);
}

QString asBlank(const Group& group)
{
    return Markup::Write(Kind::Blank, group.Kanji, group.Yomi);
}

QString asPlainText(const Group& group, Grade targetGrade, int maxGradeDiffToShowKanji)
{
    // With a limit of 2, a kanji of the target grade or one above it (difference 0 or 1) keeps
    // furigana, and a difference of 2 leaves only the reading. With a limit of 0 there is no
    // furigana at all.
    const int gradeDiff = static_cast<int>(gradeOf(group.Kanji)) - static_cast<int>(targetGrade);
    if (group.Kanji.isEmpty() || targetGrade == Grade::OverTwo || gradeDiff < 0)
        return group.Kanji.toString();
    return gradeDiff < maxGradeDiffToShowKanji ? withFurigana(group) : group.Yomi.toString();
}

QString withoutTags(QString text)
{
    text = LetterUtils::RemoveNewLineTags(std::move(text));
    for (const PuzzleLayout& layout : FourWordPuzzle::LAYOUTS)
        text.remove(layout.Tag.toString());
    return text;
}

/// For each group, the question-letter group it is connected to. Only the first run of back-to-back groups that holds
/// a question letter counts; within it a group belongs to the nearest such letter before it, or else to the first.
std::vector<std::optional<std::size_t>> findConnections(const std::vector<Group>& groups,
                                                        const QStringList& questionLetters)
{
    const auto isQuestionLetter = [&](const Group& group) {
        return group.Type != Kind::Furigana && questionLetters.contains(group.Kanji);
    };
    // Requires i of at least 1, since it looks at the group before; both loops below test only
    // such indices.
    const auto followsDirectly = [&](std::size_t i) {
        return groups[i].Before.isEmpty() && groups[i].Type != Kind::Furigana && groups[i - 1].Type != Kind::Furigana;
    };

    std::vector<std::optional<std::size_t>> connections(groups.size());
    const auto first = static_cast<std::size_t>(std::ranges::find_if(groups, isQuestionLetter) - groups.begin());
    if (first == groups.size())
        return connections;

    // Groups ahead of the first question letter have none before them, so they take that first
    // one.
    for (std::size_t i = first; i > 0 && followsDirectly(i); --i)
        connections[i - 1] = first;
    connections[first] = first;
    // With four touching groups A B C D, where B and D are question letters, the result is A to B,
    // B to B, C to B and D to D. Text or a furigana group in between ends the run, and later
    // groups stay unconnected.
    for (std::size_t i = first + 1; i < groups.size() && followsDirectly(i); ++i)
        connections[i] = isQuestionLetter(groups[i]) ? i : connections[i - 1];
    return connections;
}

/// A sentence as the analyser gets it, with the hardest kanji spelt out, and where each group ended up in it.
class AnalysedSentence {
public:
    explicit AnalysedSentence(const Markup::Sentence& sentence)
    {
        const Grade topGrade = ParamTable::GetUpmostGrade();
        for (const Group& group : sentence.Groups) {
            Markup::AppendPlain(text, group.Before);
            // The span is measured around the append, because a spelt-out reading can differ in
            // length from its kanji and offsets in the markup would not fit.
            const qsizetype start = text.size();
            Markup::AppendPlain(text, asPlainText(group, topGrade, 0));
            spans.push_back({start, text.size()});
        }
        Markup::AppendPlain(text, sentence.Tail);
        // The tagger must run on the finished text, as word positions are compared with the spans.
        words = YomiganaManager::Instance().GetTagger().Parse(text);
    }

    [[nodiscard]] bool HasHarderLetterBetween(std::size_t group1, std::size_t group2, Grade grade) const
    {
        // Looks at the text from the end of the earlier group to the start of the later one, in
        // whichever order they are passed. Neighbouring groups leave an empty range, which gives
        // false.
        for (qsizetype i = spans[std::min(group1, group2)].End; i < spans[std::max(group1, group2)].Start; ++i) {
            if (gradeOf(QStringView(text).sliced(i, 1)) > grade)
                return true;
        }
        return false;
    }

    [[nodiscard]] bool AreOneWord(std::size_t group1, std::size_t group2) const
    {
        // One morpheme has to cover the start of both groups; two adjacent words do not count as
        // one.
        return std::ranges::any_of(words, [&](const Morpheme& word) {
            return word.Covers(spans[group1].Start) && word.Covers(spans[group2].Start);
        });
    }

private:
    struct Span {
        qsizetype Start;
        qsizetype End;
    };

    QString text;
    std::vector<Span> spans;
    QList<Morpheme> words;
};

} // namespace

QStringList QuestionText::ExtractQuestionKanji(const QString& questionString)
{
    return extract(questionString, true, &Group::Kanji);
}

QStringList QuestionText::ExtractAllKanjiWithYomi(const QString& questionString)
{
    return extract(questionString, false, &Group::Whole);
}

QString QuestionText::ExtractQuestionKanji(const QString& questionString, int blankIndex)
{
    const QStringList blanks = ExtractQuestionKanji(questionString);
    // A sentence without blanks makes the index -1, for which `value` returns an empty string.
    return blanks.value(std::min<qsizetype>(blankIndex, blanks.size() - 1));
}

QString QuestionText::ExtractCombinedBlankYomi(const QString& convertedQuestionString)
{
    // Every blank counts: the conversion has already decided which kanji are asked.
    QString yomi;
    for (const Group& group : parse(convertedQuestionString).Groups) {
        if (group.Type == Kind::Blank)
            yomi += group.Yomi;
    }
    return yomi;
}

QString QuestionText::ConvertStringForQuestion(const QString& questionString, const QStringList& questionLetters,
                                               Grade targetGrade, bool isYomiMode)
{
    const Markup::Sentence sentence = parse(questionString);
    const auto connections = findConnections(sentence.Groups, questionLetters);
    // Filled at most once per sentence, and only when a group gets past all the cheaper tests
    // below.
    std::optional<AnalysedSentence> analysed;

    const auto display = [&](std::size_t index) {
        const Group& group = sentence.Groups[index];
        const Grade grade = gradeOf(group.Kanji);
        if (group.Kanji.isEmpty())
            return QString();
        if (group.Type == Kind::Furigana)
            return group.Whole.toString();
        // Only a kanji of the tables has a model to be written against, whatever an imported sentence asks for.
        if (grade != Grade::OverTwo && LetterUtils::IsLetterContainedInList(group.Kanji, questionLetters))
            return asBlank(group);

        const std::optional<std::size_t> blank = connections[index];
        // Away from a blank, a kanji of exactly the target grade already gets furigana.
        if (!blank)
            return grade < targetGrade ? group.Kanji.toString() : withFurigana(group);
        // Also catches a question letter outside the grade tables: it was refused as a blank above
        // and is connected to itself here. A kanji of exactly the target grade goes on to the word
        // test.
        if (!isYomiMode || grade > targetGrade || grade == Grade::OverTwo)
            return withFurigana(group);

        if (!analysed)
            analysed.emplace(sentence);
        if (analysed->HasHarderLetterBetween(index, *blank, targetGrade))
            return withFurigana(group);
        return analysed->AreOneWord(index, *blank) ? asBlank(group) : group.Kanji.toString();
    };

    QString converted;
    for (std::size_t i = 0; i < sentence.Groups.size(); ++i)
        converted.append(sentence.Groups[i].Before).append(display(i));
    return converted.append(sentence.Tail);
}

QString QuestionText::ConvertToPlainString(const QString& questionString, Grade targetGrade, bool doTagRemoval,
                                           int maxGradeDiffToShowKanji, const QString& notificationFormatLetter)
{
    const Markup::Sentence sentence = parse(questionString);
    QString text;
    for (const Group& group : sentence.Groups) {
        text += group.Before;
        // The letter is empty by default and would equal the kanji of a group that has none, hence
        // the test for emptiness first.
        if (!group.Kanji.isEmpty() && group.Kanji == notificationFormatLetter)
            text += u'[' + group.Yomi.toString() + u']';
        else
            text += asPlainText(group, targetGrade, maxGradeDiffToShowKanji);
    }
    text += sentence.Tail;

    QString plain;
    // Tags are taken out of the joined text before it is made plain, so the removal sees them as
    // they were written.
    Markup::AppendPlain(plain, doTagRemoval ? withoutTags(text) : text);
    return plain;
}

void QuestionText::CheckFormat(const QString& questionString)
{
    if (ParamTable::Instance().IsReleaseMode)
        return;
    for (const QString& fault : Markup::CheckFormat(questionString))
        Log::Error(fault);
}
