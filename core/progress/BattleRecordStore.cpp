/*
 * Saves a `BattleRecord` field by field under account keys built from a grade or genre. One table
 * drives loading, saving and clearing, so the three cannot disagree about the keys. The state of a
 * running battle goes to the device store instead: a flag, and a deposit made of the opponent's
 * rate and the course key. A deposit left behind becomes an ordinary loss through the same loading
 * and saving.
 */
#include "core/progress/BattleRecordStore.h"

#include <array>

namespace {

const QString FRIEND_BATTLES = u"P_1_NUM_FRIEND_BATTLE"_s;
const QString IN_BATTLE = u"IN_BATTLE"_s;
const QString DEPOSIT_COURSE = u"LOSS_DEPOSIT_COURSE_PARAM"_s;
const QString DEPOSIT_RATE = u"LOSS_DEPOSIT_OP_RATE"_s;

// Ties a key suffix to a member of the record. For a course key "X", the suffix "_RATE" gives
// "P_1X_RATE".
struct StoredField {
    QStringView Suffix;
    int BattleRecord::*Value;

    QString Key(const QString& courseKey) const { return u"P_1"_s + courseKey + Suffix.toString(); }
};

// A field added to `BattleRecord` is lost on saving until it is listed here. Changing a suffix
// cuts off the values already stored under it.
constexpr std::array<StoredField, 7> FIELDS{{
    {u"_WIN_RECORD", &BattleRecord::WinCount},
    {u"_LOSS_RECORD", &BattleRecord::LossCount},
    {u"_CONT_WIN_RECORD", &BattleRecord::ContinuousWinCount},
    {u"_MAX_CONT_WIN_RECORD", &BattleRecord::MaxContinuousWinCount},
    {u"_CONT_LOSS_RECORD", &BattleRecord::ContinuousLossCount},
    {u"_RATE", &BattleRecord::Rate},
    {u"_MAX_RATE", &BattleRecord::MaxRate},
}};

} // namespace

// Whatever is not a grade is treated as a genre, so ask `IsBattleRecordingNeeded` first for other
// courses.
QString BattleRecordStore::GetCourseKey(const CourseParam& course)
{
    return course.Classification == Classification::ByGrade ? ParamTable::GradeToKey(course.Grade)
                                                            : ParamTable::GenreToKey(course.Genre);
}

bool BattleRecordStore::IsBattleRecordingNeeded(const CourseParam& course)
{
    return course.Classification == Classification::ByGrade || course.Classification == Classification::ByGenre;
}

BattleRecord BattleRecordStore::GetBattleRecord(const QString& courseKey) const
{
    BattleRecord record;
    // The new record's own value serves as the fallback, so a course without stored keys starts
    // with counts of 0 and rates of 1500.
    for (const StoredField& field : FIELDS)
        record.*field.Value = account.GetCount(field.Key(courseKey), record.*field.Value);
    // Replaces the current rate only. The highest rate, and with it the rank, stays as stored.
    if (ParamTable::Instance().IsOverwriteMyRate)
        record.Rate = ParamTable::Instance().OverwrittenMyRate;
    return record;
}

BattleRecord BattleRecordStore::GetBattleRecord(const CourseParam& course) const
{
    return GetBattleRecord(GetCourseKey(course));
}

void BattleRecordStore::SetBattleRecord(const QString& courseKey, const BattleRecord& record, bool shouldUpload)
{
    for (const StoredField& field : FIELDS)
        account.SetInt(field.Key(courseKey), record.*field.Value);
    // Sent after the last field is written, so a slot that reads the record gets all of the new
    // values.
    if (shouldUpload)
        emit battleRecordUploadRequested(courseKey);
}

void BattleRecordStore::SetBattleRecord(const CourseParam& course, const BattleRecord& record, bool shouldUpload)
{
    // Other courses are passed over silently, without an upload request.
    if (IsBattleRecordingNeeded(course))
        SetBattleRecord(GetCourseKey(course), record, shouldUpload);
}

int BattleRecordStore::GetNumFriendBattles() const
{
    return account.GetCount(FRIEND_BATTLES);
}

void BattleRecordStore::IncrementNumFriendBattles()
{
    account.Increment(FRIEND_BATTLES);
}

bool BattleRecordStore::GetInBattleFlag() const
{
    return device.GetFlag(IN_BATTLE);
}

void BattleRecordStore::SetInBattleFlag(bool isInBattle)
{
    device.SetFlag(IN_BATTLE, isInBattle);
}

void BattleRecordStore::ReserveLossDeposit(const CourseParam& course, int opponentsRate)
{
    if (!IsBattleRecordingNeeded(course))
        return;
    // There is room for one deposit: a new one overwrites the last. The course is kept as its key,
    // which is all that booking the loss needs.
    device.SetInt(DEPOSIT_RATE, opponentsRate);
    device.SetString(DEPOSIT_COURSE, GetCourseKey(course));
}

void BattleRecordStore::ClearLossDeposit()
{
    device.DeleteKey(DEPOSIT_RATE);
    device.DeleteKey(DEPOSIT_COURSE);
}

void BattleRecordStore::CheckAndApplyLossDeposit()
{
    // Half a deposit is not enough, since the loss needs both the record to change and the rate to
    // compare with.
    if (!device.HasKey(DEPOSIT_RATE) || !device.HasKey(DEPOSIT_COURSE))
        return;
    const QString courseKey = device.GetString(DEPOSIT_COURSE);
    BattleRecord record = GetBattleRecord(courseKey);
    record.IncrementLoss();
    // With both rates at 1500, the loss costs 8 points and leaves 1492.
    record.UpdateRate(BattleRecord::Result::LOST, device.GetInt(DEPOSIT_RATE));
    SetBattleRecord(courseKey, record, true);
    // Must follow, or the next call would book the same loss again. It comes after saving, so a
    // break in between cannot lose the battle's result.
    ClearLossDeposit();
}

// Goes through the known grades and genres. The number of friend battles and a pending deposit are
// left alone.
void BattleRecordStore::clearAllBattleRecord()
{
    for (const Grade grade : ParamTable::GetGrades())
        clearBattleRecord(ParamTable::GradeToKey(grade));
    for (const Genre genre : ParamTable::GetGenres())
        clearBattleRecord(ParamTable::GenreToKey(genre));
}

void BattleRecordStore::clearBattleRecord(const QString& courseKey)
{
    for (const StoredField& field : FIELDS)
        account.DeleteKey(field.Key(courseKey));
    // The keys are already gone here, so a slot that loads the record gets the defaults. Clearing
    // everything sends one request for each grade and genre.
    emit battleRecordUploadRequested(courseKey);
}
