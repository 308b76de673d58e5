/*
 * Keeps the questions of a battle and the progress of both players through them. Entries are
 * filtered by `canBeWritten` before they are sent and again when stored, so both sides number them
 * alike. Each question passes through readiness on both sides, then a start call, which
 * `onStartCalled` accepts only for the next stored number. Everything lives in `State`, so `Reset`
 * clears the entries, counters and once-only flags together before another battle.
 */
#include "play/battle/room/QuestionExchange.h"

#include "core/MenuStringManager.h"
#include "core/questions/Markup.h"
#include "core/settings/SettingManager.h"
#include "engine/Log.h"
#include "handwriting/model/LetterModel.h"
#include "play/battle/room/BattleChannel.h"

using namespace BattleCalls;

namespace {

/// As many as a plate has cells.
constexpr int MAX_BLANKS = 36;
// Bounds both the number of sub entries counted and the group numbers accepted.
constexpr int MAX_SUB_ENTRIES = ParamTable::NumMaxKanjiInMyCourse * ParamTable::NumMaxQuestionEntryPerLetterForRelease;

QuestionEntry entryFrom(const QString& markup, const QString& en, const QString& cut, const QString& ath,
                        const QString& raw, const QString& type)
{
    // Only one markup text travels, so it fills both question strings.
    return {.QuestionString = markup,
            .ConvertedQuestionString = markup,
            .QuestionLetter = {},
            .En = en,
            .Cut = cut,
            .Ath = ath,
            .Raw = raw,
            .Type = type};
}

// The numbers come first and the six texts follow in the order that the receivers and `entryFrom`
// expect. Most of them are strings, so a swap would still compile.
template <class Call, class... Numbers>
void sendEntry(BattleChannel& channel, const Call& call, const QuestionEntry& entry, Numbers... numbers)
{
    channel.Send(call, numbers..., entry.ConvertedQuestionString, entry.En, entry.Cut, entry.Ath, entry.Raw,
                 entry.Type);
}

/// Whether there is something to write, and a model for all of it.
bool canBeWritten(const QuestionEntry& entry)
{
    int blanks = 0;
    for (const Markup::Group& group : Markup::Parse(entry.ConvertedQuestionString).Groups) {
        if (group.Type != Markup::Kind::Blank)
            continue;
        // Each blank must hold exactly one character that has a letter model. One that fails
        // condemns the whole sentence.
        if (group.Kanji.size() != 1 || !LetterModel::Exists(group.Kanji.toString()))
            return false;
        ++blanks;
    }
    // A sentence without blanks leaves nothing to write, and one with 37 exceeds the limit.
    return blanks >= 1 && blanks <= MAX_BLANKS &&
           entry.Type != ParamTable::QuestionEntryTypeToString(QuestionEntryType::RAW);
}

QList<QuestionExchange::Question> questionsOf(const MyCourseParam& course)
{
    QList<QuestionExchange::Question> questions;
    QStringList letters;
    if (course.CourseType == MyCourseType::ByQuestionEntry) {
        for (QuestionEntry entry : course.MyQuestionEntries) {
            // Checking and sending read the converted string, so it must be filled here.
            entry.ConvertedQuestionString = entry.QuestionString;
            // Each sentence of the player's own becomes a question with a single entry, whereas a
            // letter below yields one question with its several entries.
            questions.append(QuestionExchange::Question{entry});
        }
    } else if (course.CourseType == MyCourseType::ByKanjiSelection) {
        letters = course.KanjiSelections;
    } else if (course.CourseType == MyCourseType::FromMyLibrary) {
        letters = SettingManager::Instance().GetRandomMyLibraryKanjiLetters(ParamTable::NumOnlineBattleQuestions);
    }
    QuestionLoader loader;
    for (const QString& letter : letters)
        questions.append(loader.GetAllQuestionListForLetter(letter, ParamTable::NumMaxQuestionEntryPerLetter));
    return questions;
}

} // namespace

QuestionExchange::QuestionExchange(BattleChannel& channel) : channel(channel)
{
    using Text = const QString&;
    channel.Receive(SET_ONLINE_QUESTION_ENTRY,
                    [this](int questionNo, int entryNo, Text markup, Text en, Text cut, Text ath, Text raw, Text type) {
                        storeEntry(questionNo, entryNo, entryFrom(markup, en, cut, ath, raw, type));
                    });
    channel.Receive(SET_SUB_QUESTION_ENTRY,
                    [this](int group, Text markup, Text en, Text cut, Text ath, Text raw, Text type) {
                        storeSubEntry(group, entryFrom(markup, en, cut, ath, raw, type));
                    });
    channel.Receive(SET_NUM_SUB_QUESTION_ENTRIES, [this](int count) { state.NumSubEntriesAnnounced = count; });
    channel.Receive(SET_MY_COURSE_TITLE, std::bind_front(&QuestionExchange::onTitleReceived, this));
    channel.Receive(IM_READY_TO_START_NEXT_QUESTION, [this](int questionNo) {
        // Readiness advances one step at a time: after 1 only 2 is accepted, and a repeated 1 or
        // an early 3 changes nothing.
        if (questionNo == state.OpponentsReadyNo + 1 && questionNo <= ParamTable::NumOnlineBattleQuestions)
            state.OpponentsReadyNo = questionNo;
    });
    channel.Receive(START_NEXT_QUESTION, [this] { onStartCalled(); });
}

void QuestionExchange::TurnOnMyselfIsReadyToStartQuestion(int questionNo)
{
    // `onStartCalled` refuses a start until this number is reached, so it is set before the other
    // side can learn of it.
    state.MyReadyNo = questionNo;
    channel.Send(IM_READY_TO_START_NEXT_QUESTION, questionNo);
}

bool QuestionExchange::IsOpponentReadyToStartQuestion(int questionNo) const
{
    // The computer sends no readiness, so it never holds a question up.
    return channel.IsBdMode || state.OpponentsReadyNo >= questionNo;
}

void QuestionExchange::SetOnlineQuestionEntries(const QList<Question>& questions)
{
    int questionNo = 0;
    for (Question question : questions) {
        // The guest would refuse these, and the two would then count their questions differently.
        question.removeIf(std::not_fn(canBeWritten));
        // A question left without entries takes no number: if the second of three is emptied, the
        // third is sent as number 2.
        if (!question.isEmpty())
            ++questionNo;
        for (int entryNo = 1; const QuestionEntry& entry : question) {
            sendEntry(channel, SET_ONLINE_QUESTION_ENTRY, entry, questionNo, entryNo);
            // The master's own copy goes through the same checks as a received one, under the same
            // numbers. Entries count from 1.
            storeEntry(questionNo, entryNo++, entry);
        }
    }
}

void QuestionExchange::storeEntry(int questionNo, int entryNo, const QuestionEntry& entry)
{
    const bool isInRange = questionNo >= 1 && questionNo <= ParamTable::NumOnlineBattleQuestions && entryNo >= 1 &&
                           entryNo <= ParamTable::NumMaxQuestionEntryPerLetter;
    // Once the first question has started, the set is fixed and later entries are dropped. Before
    // that, an entry with the same numbers replaces the earlier one.
    if (isInRange && state.StartedNo == 0 && canBeWritten(entry))
        state.Entries[questionNo][entryNo] = entry;
    else
        Log::Info(u"Dropped a battle question that cannot be posed"_s);
}

int QuestionExchange::GetNumOnlineQuestions() const
{
    // Counts the unbroken run from question 1 whose first entry is present. With 1, 2 and 4 stored
    // the result is 2, so play cannot run into a gap.
    int count = 0;
    while (state.Entries.value(count + 1).contains(1))
        ++count;
    return count;
}

void QuestionExchange::StartNextQuestionSimultaniously()
{
    // Nothing advances here: `StartedNo` changes only in `onStartCalled`.
    channel.Send(START_NEXT_QUESTION);
}

void QuestionExchange::onStartCalled()
{
    // The call carries no number, so the next question follows from this side's own count. A start
    // that comes before readiness or after the last question is ignored.
    const int next = state.StartedNo + 1;
    if (!IsMyselfReadyToStartQuestion(next) || next > GetNumOnlineQuestions())
        return;
    state.StartedNo = next;
    emit questionStarted();
}

void QuestionExchange::SendMyCourseTitleIfNeeded(const MyCourseParam* course)
{
    // The course is tested first, so a null one does not use up the single sending.
    if (course && !std::exchange(state.HasSentTitle, true))
        channel.Send(SET_MY_COURSE_TITLE, course->Title);
}

void QuestionExchange::onTitleReceived(const QString& title)
{
    // Only the first title counts until `Reset`, so the signal is emitted once at most.
    if (std::exchange(state.HasReceivedTitle, true))
        return;
    const QString shown = title.simplified().left(ParamTable::MaxMyCourseTitleLen);
    emit myCourseTitleReceived(shown.isEmpty() ? UiText(u"UNTITLED"_s) : shown);
}

void QuestionExchange::SendMyCourseQuestionsIfNeeded(const MyCourseParam* course)
{
    // The flag is set even for a null course. That case sends a count of 0, which tells the
    // waiting side that nothing will come.
    if (std::exchange(state.HasSentQuestions, true))
        return;
    int count = 0;
    const QList<Question> questions = course ? questionsOf(*course) : QList<Question>();
    // Groups count from 0, unlike question numbers, and keep the entries of one question together
    // on arrival.
    for (int group = 0; group < questions.size(); ++group) {
        for (const QuestionEntry& entry : questions[group]) {
            sendEntry(channel, SET_SUB_QUESTION_ENTRY, entry, group);
            // Every entry sent is counted, even one the receiver will refuse, since the receiver
            // counts those too.
            ++count;
        }
    }
    channel.Send(SET_NUM_SUB_QUESTION_ENTRIES, count);
}

void QuestionExchange::storeSubEntry(int group, const QuestionEntry& entry)
{
    // Beyond the limit an entry is neither counted nor stored.
    if (state.NumSubEntriesReceived >= MAX_SUB_ENTRIES)
        return;
    // A refused sentence has still arrived: the battle goes on without it.
    ++state.NumSubEntriesReceived;
    if (group >= 0 && group < MAX_SUB_ENTRIES && canBeWritten(entry))
        state.SubEntries[group].append(entry);
}

bool QuestionExchange::HasReceivedAllSubQuestionParams() const
{
    // Before the announcement the optional is empty and equals no number, so the result is false
    // even with 0 received. An announced 0 then makes it true at once, and an announced 3 waits
    // for the third entry.
    return state.NumSubEntriesAnnounced == state.NumSubEntriesReceived;
}
