/*
 * Remembers the last course played in the `device` store and the run of consecutive days in the
 * `account` store. Enumerations are saved as integers through `ParamTable` and turned back by the
 * matching getters.
 */
#include "core/progress/PlayHistory.h"

#include "core/ParamTable.h"

namespace {

const QString LAST_CLASSIFICATION = u"P_1_LAST_PLAYED_CLS"_s;
const QString LAST_GENRE = u"P_1_LAST_PLAYED_GNR"_s;
const QString LAST_GRADE = u"P_1_LAST_PLAYED_GRADE"_s;
const QString LAST_TYPE = u"P_1_LAST_PLAYED_TYPE"_s;
const QString PLAY_DAYS = u"CONTINUOUS_PLAY_DAYS"_s;
const QString MAX_PLAY_DAYS = u"MAX_CONTINUOUS_PLAY_DAYS"_s;

// Each grade has its own index, so going back to a grade finds the course last played there.
QString lastCourseKey(Grade grade)
{
    return u"P_1_LAST_PLAYED_COURSE_"_s + ParamTable::GradeToKey(grade);
}

} // namespace

void PlayHistory::SaveLastPlayedCourse(Classification classification, Grade grade, Genre genre, int courseIndex,
                                       const QString& type)
{
    // Returning before any write leaves the previously remembered course whole.
    if (classification == Classification::MyCourse || genre == Genre::Introduction)
        return;
    device.SetInt(LAST_CLASSIFICATION, ParamTable::ClassificationToInt(classification));
    device.SetInt(LAST_GENRE, ParamTable::GenreToInt(genre));
    device.SetInt(LAST_GRADE, ParamTable::GradeToInt(grade));
    device.SetInt(lastCourseKey(grade), courseIndex);
    device.SetString(LAST_TYPE, type);
}

Classification PlayHistory::GetLastPlayedClassification() const
{
    // With nothing saved, the player starts from the genres, and `GetLastPlayedType` likewise
    // falls back to the online battle.
    if (!device.HasKey(LAST_CLASSIFICATION))
        return Classification::ByGenre;
    return ParamTable::IntToClassification(device.GetInt(LAST_CLASSIFICATION));
}

Grade PlayHistory::GetLastPlayedGrade() const
{
    return ParamTable::IntToGrade(device.GetInt(LAST_GRADE));
}

Genre PlayHistory::GetLastPlayedGenre() const
{
    return ParamTable::IntToGenre(device.GetInt(LAST_GENRE));
}

QString PlayHistory::GetLastPlayedType() const
{
    return device.HasKey(LAST_TYPE) ? device.GetString(LAST_TYPE) : ParamTable::COURSE_TYPE_ONLINE_BATTLE;
}

int PlayHistory::GetLastPlayedCourseIndexInGrade(Grade grade) const
{
    return device.GetInt(lastCourseKey(grade));
}

int PlayHistory::GetContinuousPlayDays() const
{
    return account.GetCount(PLAY_DAYS);
}

int PlayHistory::GetMaxContinuousPlayDays() const
{
    return account.GetCount(MAX_PLAY_DAYS);
}

void PlayHistory::SetContinuousPlayDays(int days)
{
    account.SetInt(PLAY_DAYS, days);
    // With a longest run of 7, setting 8 raises it to 8; setting 1 after a missed day leaves it at
    // 7.
    if (days > GetMaxContinuousPlayDays())
        account.SetInt(MAX_PLAY_DAYS, days);
}

void PlayHistory::clearPlayDays()
{
    // Both are written directly, because `SetContinuousPlayDays(0)` would leave the longest run
    // standing.
    account.SetInt(PLAY_DAYS, 0);
    account.SetInt(MAX_PLAY_DAYS, 0);
}
