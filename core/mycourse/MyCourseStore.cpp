/*
 * Spreads each My Course over a group of account keys that end in its id, and rebuilds the records
 * from them. The contents key marks an id as taken, so the search for a vacant id, loading and
 * deletion all hinge on it. Questions and their counts lie in two parallel lists and are matched
 * by position alone. The display order is a separate list of ids, which storing or deleting a
 * course leaves as it was. The unfinished flag has its own store and its own signal.
 */
#include "core/mycourse/MyCourseStore.h"

#include "core/kanji/LetterUtils.h"
#include "engine/Log.h"

namespace {

// One key for the whole list: the ids in display order, joined by commas, such as "3,1,2".
const QString ID_ORDER = u"P_1_ID_ODR"_s;

// A course's keys are "P_1_MY_CRS_<field>_<id>".
const QString TITLE = u"L"_s;
const QString TYPE = u"T"_s;
const QString POSE_ORDER = u"PO"_s;
const QString POSE_PRIORITY = u"PP"_s;
const QString NUM_QUESTIONS = u"NQ"_s;
const QString START_NO = u"SN"_s;
const QString CONTENTS = u"C"_s;
const QString RECORDS = u"MQR"_s;
const QString SHARED = u"S"_s;
const QString UNFINISHED_SYNC = u"U"_s; // The only one in the device store.

// For example, the contents of course 3 lie under "P_1_MY_CRS_C_3".
QString key(const QString& field, int id)
{
    return u"P_1_MY_CRS_"_s + field + u'_' + QString::number(id);
}

QString packContents(const MyCourseParam& course)
{
    if (course.CourseType == MyCourseType::ByKanjiSelection)
        return course.GetKanjiSelectionString();
    // Such a course has no contents of its own to pack, but the contents key must exist for its id
    // to count as taken. `loadMyCourse` does not read this text back.
    if (course.CourseType == MyCourseType::FromMyLibrary)
        return u"MY_LIBRARY_ALL"_s;
    QStringList questions;
    // The bar separates the questions, so one inside a question becomes its full-width form. Left
    // as it was, it would split the question in two on loading and shift every later question away
    // from its record.
    for (const MyQuestionEntry& entry : course.MyQuestionEntries)
        questions << QString(entry.QuestionString).replace(u'|', u'｜');
    return questions.join(u'|');
}

/// "posed,weak" for each question.
QString packRecords(const MyCourseParam& course)
{
    QStringList records;
    // For the other types the list stays empty, and the empty text then overwrites counts left
    // from a time when the course had questions.
    if (course.CourseType == MyCourseType::ByQuestionEntry) {
        for (const MyQuestionEntry& entry : course.MyQuestionEntries)
            records << u"%1,%2"_s.arg(entry.QuestionPosedCount).arg(entry.WeakCount);
    }
    return records.join(u'|');
}

// Both numbers must parse, or the entry keeps the counts it has. "12,3" sets 12 and 3; "12" lacks
// the second number, and in "12,3,4" the second section is "3,4", so neither changes anything.
void applyRecord(MyQuestionEntry& entry, const QString& record)
{
    bool hasPosed = false;
    bool hasWeak = false;
    const int posed = record.section(u',', 0, 0).toInt(&hasPosed);
    const int weak = record.section(u',', 1).toInt(&hasWeak);
    if (hasPosed && hasWeak) {
        entry.QuestionPosedCount = posed;
        entry.WeakCount = weak;
    }
}

/// The enumeration's first member for a number outside it.
template <class Enum>
Enum toEnum(int number, Enum last)
{
    // Works only for an enumeration numbered from 0 to `last` without gaps. If `last` is 2, then 2
    // is kept while 3 and -1 become 0.
    return static_cast<Enum>(number >= 0 && number <= static_cast<int>(last) ? number : 0);
}

} // namespace

void MyCourseStore::SetMyCourseParam(const MyCourseParam& course)
{
    const int id = course.Id;
    // Keys written for an id outside this range would never be found again, because `storedIds`
    // looks no further. An id of 0 is what a full store hands out and what an imported course
    // carries. The caller learns of the refusal only through the log.
    if (id < 1 || id > ParamTable::NUM_MAX_MY_COURSES || course.CourseType == MyCourseType::None) {
        Log::Error(u"A My Course without an id or a type was not stored: "_s + course.Title);
        return;
    }
    account.SetString(key(TITLE, id), course.Title);
    account.SetInt(key(TYPE, id), static_cast<int>(course.CourseType));
    account.SetInt(key(POSE_ORDER, id), static_cast<int>(course.PoseOrder));
    account.SetInt(key(POSE_PRIORITY, id), static_cast<int>(course.PosePriority));
    account.SetInt(key(NUM_QUESTIONS, id), course.NumQuestions);
    account.SetInt(key(START_NO, id), course.StartNo);
    // Both texts are packed from the same entries in the same order, so they must be written
    // together: a new contents text beside old records would give questions the counts of others.
    account.SetString(key(CONTENTS, id), packContents(course));
    account.SetString(key(RECORDS, id), packRecords(course));
}

QList<MyCourseParam> MyCourseStore::LoadAllMyCourseParams() const
{
    QList<MyCourseParam> courses;
    for (const int id : storedIds())
        courses << loadMyCourse(id);
    return courses;
}

void MyCourseStore::DeleteMyCourse(const MyCourseParam& course)
{
    // Removing the contents key is what frees the id for another course. The id stays in the
    // stored order until `SetMyCourseParamIdOrder` is called.
    for (const QString& field :
         {TITLE, TYPE, POSE_ORDER, POSE_PRIORITY, NUM_QUESTIONS, START_NO, CONTENTS, RECORDS, SHARED})
        account.DeleteKey(key(field, course.Id));
    if (!GetMyCourseParamUnfinishedSync(course.Id))
        device.DeleteKey(key(UNFINISHED_SYNC, course.Id));
}

QList<int> MyCourseStore::GetMyCourseParamIdOrder() const
{
    QList<int> ids;
    for (const QString& item : account.GetString(ID_ORDER).split(u',')) {
        // Text that is not a number converts to 0 and is dropped, as is the single empty item that
        // an empty list splits into: "3,,x,1" gives 3 and 1. Duplicates and ids without a course
        // pass through.
        if (const int id = item.toInt(); id > 0)
            ids << id;
    }
    return ids;
}

void MyCourseStore::SetMyCourseParamIdOrder(const QList<int>& ids)
{
    QStringList items;
    for (const int id : ids)
        items << QString::number(id);
    account.SetString(ID_ORDER, items.join(u','));
}

bool MyCourseStore::IsNumMyCoursesFull() const
{
    return GetMinVacantCourseId() == 0;
}

int MyCourseStore::GetMinVacantCourseId() const
{
    // Gaps are filled first: with 1 and 3 taken, the answer is 2. Nothing is reserved, so a second
    // call gives the same id until a course has been stored under it.
    for (int id = 1; id <= ParamTable::NUM_MAX_MY_COURSES; ++id) {
        if (!account.HasKey(key(CONTENTS, id)))
            return id;
    }
    return 0;
}

QString MyCourseStore::GetMyCourseKanjiSelection(int id) const
{
    // The raw contents whatever the type: for a course of questions this is their joined text, so
    // check the type first.
    return account.GetString(key(CONTENTS, id));
}

QList<MyQuestionEntry> MyCourseStore::GetMyCourseQuestionEntries(int id) const
{
    const QStringList questions = account.GetString(key(CONTENTS, id)).split(u'|');
    const QStringList records = account.GetString(key(RECORDS, id)).split(u'|');
    QList<MyQuestionEntry> entries;
    for (int i = 0; i < questions.size(); ++i) {
        // The index still moves on, so the remaining questions keep their own numbers and records.
        // "A||B" with the records "1,0|2,1|5,2" gives entries 1 and 3, and B gets 5 and 2. Empty
        // contents give no entries.
        if (questions[i].isEmpty())
            continue;
        MyQuestionEntry& entry = entries.emplace_back();
        entry.Id = i + 1;
        entry.QuestionString = questions[i];
        // `value` yields an empty text past the end of a shorter list, which leaves the counts at
        // their defaults.
        applyRecord(entry, records.value(i));
    }
    return entries;
}

bool MyCourseStore::GetMyCourseParamSyncToCloud(int id) const
{
    return account.GetFlag(key(SHARED, id));
}

void MyCourseStore::SetMyCourseParamSyncToCloud(const MyCourseParam& course)
{
    account.SetFlag(key(SHARED, course.Id), course.IsSyncToCloud);
}

bool MyCourseStore::GetMyCourseParamUnfinishedSync(int id) const
{
    return device.GetFlag(key(UNFINISHED_SYNC, id));
}

void MyCourseStore::SetMyCourseParamUnfinishedSync(int id, bool isUnfinished)
{
    // Stored before the signal goes out, so a slot that asks for the flag already sees the new
    // value. The signal is sent even if the flag was the same before.
    device.SetFlag(key(UNFINISHED_SYNC, id), isUnfinished);
    emit myCourseUnfinishedSyncChanged(id, isUnfinished);
}

QList<int> MyCourseStore::storedIds() const
{
    QList<int> ids;
    // Tries each possible id instead of following the stored order, so a course missing from that
    // order is still found.
    for (int id = 1; id <= ParamTable::NUM_MAX_MY_COURSES; ++id) {
        if (account.HasKey(key(CONTENTS, id)))
            ids << id;
    }
    return ids;
}

MyCourseParam MyCourseStore::loadMyCourse(int id) const
{
    MyCourseParam course;
    course.Id = id;
    course.Title = account.GetString(key(TITLE, id));
    course.CourseType = toEnum(account.GetInt(key(TYPE, id)), MyCourseType::FromMyLibrary);
    course.PoseOrder = toEnum(account.GetInt(key(POSE_ORDER, id)), MyCoursePoseOrder::Sequential);
    course.PosePriority = toEnum(account.GetInt(key(POSE_PRIORITY, id)), MyCoursePosePriority::NewOrWeak);
    // Beyond what a course can hold, a number is damaged and reads as the default.
    const auto inCourse = [&](const QString& field) {
        return account.FindInRange(key(field, id), 1, ParamTable::NumMaxMyQuestionEntries);
    };
    course.NumQuestions = inCourse(NUM_QUESTIONS).value_or(course.NumQuestions);
    course.StartNo = inCourse(START_NO).value_or(course.StartNo);
    course.IsSyncToCloud = GetMyCourseParamSyncToCloud(id);
    course.HasUnfinishedSync = GetMyCourseParamUnfinishedSync(id);
    // Depends on the type set above, which decides how the contents are read. A library course
    // takes neither branch and leaves both lists empty.
    if (course.CourseType == MyCourseType::ByKanjiSelection)
        course.KanjiSelections = LetterUtils::SplitLetters(GetMyCourseKanjiSelection(id));
    else if (course.CourseType == MyCourseType::ByQuestionEntry)
        course.MyQuestionEntries = GetMyCourseQuestionEntries(id);
    return course;
}
