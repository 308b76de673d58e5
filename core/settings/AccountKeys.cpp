#include "core/settings/AccountKeys.h"

#include "core/ParamTable.h"

#include <QRegularExpression>

namespace {

// Not here, though kept in the account store, are the settings that suit one device only:
// SCREEN_RECORDING, LAYOUT_MODE, PEN_ONLY_MODE, COMMENT_DISPLAY and SHOW_SAMPLE_STROKE_INPUT.
QStringList movingKeyPatterns()
{
    QStringList patterns{
        u"SETTING_INITIALIZED|LANGUAGE|SOUND|VOLUME|BGM|DIFFICULTY|EXTRUSION_AND_LEN_CHECK|PLAYER"_s,
        u"NOTIFICATIONS|NOTIFICATION_HOUR|NOTIFICATION_MINUTE|BUSHU_DISPLAY|HINT_BUTTON|ROOM_REGION"_s,
        u"(ML_)?KANJI_GRADE_ASSIGNMENT|SEND_RECEIVE_EMOTE|SPEAK_SENTENCE_BUTTON"_s,
        u"IS_SET_UP|AGREED_LDB_INFO|AGREED_KC_INFO|NAME_EDIT_LOCKED|(MAX_)?CONTINUOUS_PLAY_DAYS"_s,
        u"P_1_(COINS|NAME|NUM_FRIEND_BATTLE|CARD_VIEWER_GUIDE_COUNT|FRIEND_BATTLE_KEYWORD_\\d)"_s,
        u".(_R)?_WEAK_SCORE|RECENTLY_WROTE_KANJIS|NUM_WROTE_KANJIGRADE_\\w+|P_1_TOTAL_WROTE_KANJI"_s,
        u"P_1_(DL_)?KAKU_CMT_."_s,
        u"P_1_ID_ODR|P_1_MY_CRS_(L|T|PO|PP|NQ|SN|C|MQR|S)_\\d+"_s,
        // No "_" after the prefix: battle records, library, history, avatar, tools and what is owned.
        u"P_1[A-Za-z].*"_s,
    };
    // Cleared counts, by grade and by genre. My Courses count under no genre.
    QStringList categories{u"GRADE"_s, ParamTable::GenreToKey(Genre::None),
                           ParamTable::GenreToKey(Genre::Introduction)};
    for (const Genre genre : ParamTable::GetGenres())
        categories << ParamTable::GenreToKey(genre);
    return patterns << u"P_1_(%1)_.*(?<!_TUTORIAL)"_s.arg(categories.join(u'|'));
}

const QRegularExpression MOVING_KEY(QRegularExpression::anchoredPattern(movingKeyPatterns().join(u'|')));

} // namespace

bool AccountKeys::DoesMove(const QString& key)
{
    return MOVING_KEY.match(key).hasMatch();
}
