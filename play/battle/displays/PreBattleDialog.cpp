/*
 * Drives one dialog that is reused for waiting, for a friend's room and for short notices.
 * OpenWaiting clears what an earlier use left behind, and OpenWithDuration builds on it, adding a
 * timed close. The handler to run after closing is a single slot, so the latest call to set it
 * wins.
 */
#include "play/battle/displays/PreBattleDialog.h"

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"

namespace {

const QString CLOSE_SELF = u"CloseSelf"_s;
const QString ROOM_REGION = u"ROOM_REGION"_s;
const QString ROOM_REGION_AUTO = u"ROOM_REGION_AUTO"_s;

/// The caption's key, and the value.
std::pair<QString, QString> describe(const CourseParam& course)
{
    switch (course.Classification) {
    case Classification::ByGrade: return {u"GRADE"_s, UiText(ParamTable::GradeToKey(course.Grade))};
    case Classification::ByGenre: return {u"GENRE"_s, UiText(ParamTable::GenreToKey(course.Genre))};
    // The value stays empty, but the entry remains, so captions and values still pair up.
    default: return {u"MY_COURSE_TYPE"_s, {}};
    }
}

} // namespace

void PreBattleDialog::OpenWaiting(const QString& messageKey)
{
    // A close still pending from OpenWithDuration would otherwise shut this new message.
    CancelInvoke(CLOSE_SELF);
    SetMessageTextByKey(messageKey);
    Set(isWaiting, true);
    OnDialogClosedHandler = {};
    Open();
}

void PreBattleDialog::SetMessageTextByKey(const QString& messageKey)
{
    Set(friendCaptions, QStringList());
    SetMessageText(UiText(messageKey));
}

void PreBattleDialog::SetFriendBattleMessage(const QString& roomKeyword, const CourseParam& course,
                                             const QString& regionToken)
{
    QString region = UiText(ParamTable::RegionTokenToKey(regionToken));
    if (SettingManager::Instance().GetValue(ROOM_REGION) == ROOM_REGION_AUTO)
        region += u" (%1)"_s.arg(UiText(ROOM_REGION_AUTO));
    const auto [courseKey, courseName] = describe(course);

    // Comes before the captions are filled, because it empties them.
    SetMessageTextByKey(u"WAITING_FOR_FRIEND_OPPONENT"_s);
    // In the same order as the captions below: keyword, course, region, version.
    friendValues = {roomKeyword, courseName, region, ParamTable::GetVersionKey()};
    for (const QString& key : {u"KEYWORD"_s, courseKey, ROOM_REGION, u"VERSION"_s})
        friendCaptions.append(UiText(key));
    // The lists were changed directly, without Set, so the views have to be told.
    emit changed();
}

void PreBattleDialog::OpenWithDuration(const QString& messageKey, float displayTime, Handler onClosed)
{
    OpenWaiting(messageKey);
    Set(isWaiting, false);
    // Set after OpenWaiting, which clears the handler.
    OnDialogClosedHandler = std::move(onClosed);
    Invoke(CLOSE_SELF, displayTime, [this] { Close(); });
}

void PreBattleDialog::CloseThen(Handler next)
{
    // Already gone, so no closing would ever run the handler.
    if (!IsOpen && !IsClosing) {
        RunHandler(next);
        return;
    }
    // Replaces a handler given to OpenWithDuration; that one no longer runs.
    OnDialogClosedHandler = std::move(next);
    Close();
}
