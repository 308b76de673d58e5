/*
 * Appends short bracketed entries to one string in the `device` store and, on enrolled devices,
 * emits the whole string after each entry. Enrolment is drawn once and stored; a suppression is
 * stored too, when first seen.
 */
#include "core/progress/PlayLog.h"

#include "engine/Random.h"

namespace {

const QString LOG = u"PLAY_LOG"_s;
const QString UPLOAD_ON = u"PLAY_LOG_ON"_s;
const QString UPLOAD_SUPPRESSED = u"PLAY_LOG_SUP"_s;

// Devices enrolled out of 101, by interface language.
constexpr int LOG_UPLOAD_RATIO = 10;
// Used for every language but Japanese: a draw of 49 enrols, 50 does not.
constexpr int LOG_UPLOAD_RATIO_EN = 50;

QString classOf(const CourseParam& course)
{
    switch (course.Classification) {
    case Classification::ByGrade: return u"G%1"_s.arg(ParamTable::GradeToInt(course.Grade));
    case Classification::ByGenre: return u"E%1"_s.arg(ParamTable::GenreToInt(course.Genre));
    case Classification::MyCourse: return u"M"_s;
    case Classification::None: break;
    }
    return {};
}

QString letterOf(BattleRecord::Result result)
{
    using enum BattleRecord::Result;
    // Any result other than won or lost becomes "T".
    return result == WON ? u"W"_s : result == LOST ? u"L"_s : u"T"_s;
}

} // namespace

void PlayLog::AddPlayLog(const QString& entry)
{
    QString log = device.GetString(LOG);
    // The mark is added only to an empty log, so it returns with the first entry after
    // `ClearPlayLog`.
    if (log.isEmpty() && GetCurrentLanguage() == Language::En)
        log = u"EN_"_s;
    log += entry;
    // Saved before the signal: a directly connected slot runs inside `emit`, and if it clears the
    // log, no later write brings the old text back.
    device.SetString(LOG, log);
    if (!IsPlayLogUploadSupressed() && device.GetFlag(UPLOAD_ON))
        emit playLogUploadRequested(log);
}

void PlayLog::RecordTrainingResult(const CourseParam& course, int score)
{
    QString where = classOf(course);
    if (course.Classification == Classification::ByGrade)
        where += u'_' + QString::number(course.CourseNo);
    AddPlayLog(u"[T_%1_%2]"_s.arg(where).arg(score));
}

void PlayLog::RecordBattleResult(const CourseParam& course, BattleRecord::Result result, int myScore, bool isBd,
                                 bool isFriendBattle)
{
    // An online genre battle won with 12 points reads "[B_E4_W12_]" for genre number 4, and ends
    // in "_D]" when `isBd` is set.
    AddPlayLog(u"[%1_%2_%3%4_%5]"_s.arg(isFriendBattle ? u"BF"_s : u"B"_s, classOf(course), letterOf(result),
                                        QString::number(myScore), isBd ? u"D"_s : QString()));
}

void PlayLog::ClearPlayLog()
{
    device.SetString(LOG, {});
}

void PlayLog::DecideLogRecordingIfNot()
{
    // The key's presence marks the decision as made, so a stored "no" is not drawn again.
    if (device.HasKey(UPLOAD_ON))
        return;
    const bool isEnrolling = !switches || !switches->IsNewPlayLogUploadSupressed();
    const int ratio = GetCurrentLanguage() == Language::Jp ? LOG_UPLOAD_RATIO : LOG_UPLOAD_RATIO_EN;
    const bool isDrawn = Random::Instance().Range(0, 101) < ratio || ParamTable::Instance().IsForceLogUploadMode;
    // A stop on new enrolment outweighs even the forced mode.
    device.SetFlag(UPLOAD_ON, isEnrolling && isDrawn);
}

bool PlayLog::IsPlayLogUploadSupressed()
{
    // Once the flag is stored, the switches are no longer asked.
    if (!device.HasKey(UPLOAD_SUPPRESSED) && switches && switches->IsPlayLogUploadSupressed())
        device.SetFlag(UPLOAD_SUPPRESSED);
    return device.GetFlag(UPLOAD_SUPPRESSED);
}
