/// The game's fixed numbers, its configuration, and the conversions between the shared enumerations
/// and their stored forms. Constants and conversions are static; the switches and addresses of
/// `Configuration` are read from `ParamTable::Instance()`.
#pragma once

#include "core/Configuration.h"
#include "core/Enums.h"
#include "engine/Service.h"
#include "engine/Text.h"

#include <QColor>
#include <QList>
#include <QSize>

class ParamTable : public Service<ParamTable>, public Configuration {
public:
    explicit ParamTable(Configuration configuration = Configuration::Load());

    // Editors and courses.
    static constexpr int NumLettersInNormalCourse = 5;
    static constexpr int NumLettersInWeakLetterCourse = 5;
    static constexpr int NumMaxCharactersInName = 8;
    static constexpr int NumMaxCharactersInKakuComment = 25;
    static constexpr int NumMaxCharactersInFriendBattleKeyword = 10;
    static constexpr int MaxMyCourseTitleLen = 12;
    static constexpr int NumMaxKanjiToAddToMyLibrary = 10;
    static constexpr int NumMaxKanjiInMyCourse = 300;
    static constexpr int NumMinKanjiInMyCourse = 5;
    static constexpr int NumMinMyQuestionEntries = 5;
    static constexpr int NumMaxMyQuestionEntries = 300;
    static constexpr int NumMaxLettersInMyQuestionLine = 12;
    static constexpr int NumMaxLinesInMyQuestion = 3;
    static constexpr int MaxYomiLengthPerKanji = 5;
    static constexpr int MaxLettersPerYomiGroup = 3;
    static constexpr int NumMaxKaku = 29; ///< In the card viewer's stroke-count navigation.
    static constexpr int NumMaxKakuOfAllLetters = 30;
    static constexpr int NUM_MAX_MY_COURSES = 100;

    // Question counts. The last three are settled at creation: developers may change them.
    static constexpr int NumOnlineBattleQuestionsForRelease = 10;
    static constexpr int NumTrainingQuestionsForRelease = 5;
    static constexpr int NumMaxQuestionEntryPerLetterForRelease = 5;
    static inline int NumOnlineBattleQuestions = NumOnlineBattleQuestionsForRelease;
    static inline int NumTrainingQuestionsDefault = NumTrainingQuestionsForRelease;
    static inline int NumMaxQuestionEntryPerLetter = NumMaxQuestionEntryPerLetterForRelease;

    // Battles and coins.
    static constexpr int NUM_MAX_BATTLE_PLAYERS = 2;
    static constexpr int NUM_MAX_BATTLE_PLAYERS_IN_FORCE_BD_MODE = 1;
    static constexpr int NUM_MAX_COIN_FOR_WON_BATTLE = 500;
    static constexpr int NUM_MAX_COIN_FOR_TIED_BATTLE = 250;
    static constexpr int NUM_MAX_COIN_FOR_LOST_BATTLE = 150;
    static constexpr int NUM_MAX_COIN_FOR_WRITING_TRAINING = 50;
    static constexpr int NUM_MAX_COIN_FOR_READING_TRAINING = 30;
    static constexpr int NUM_COIN_FOR_FRIEND_BATTLE = 500;

    // The bottom bar that screens keep free, as a fraction of the screen height.
    static constexpr float BannerBarHeightLow = 0.115f;
    static constexpr float BannerBarHeightHigh = 0.16f;

    // Draw orders in the writing area; larger is on top.
    static constexpr int DRAW_CONTENTS_SORTING_ORDER_LETTER_FRAME = 5;
    static constexpr int DRAW_CONTENTS_SORTING_ORDER_EMOTE = 8;
    static constexpr int DRAW_CONTENTS_SORTING_ORDER_DRAWN_PATH = 10;
    static constexpr int DRAW_CONTENTS_MESSAGE = 100;

    static inline const QString COURSE_TYPE_NORMAL = u"NORMAL"_s;
    static inline const QString COURSE_TYPE_PRACTICE = u"PRACTICE"_s;
    static inline const QString COURSE_TYPE_RANDOM_WRITING = u"RANDOM_WRITING"_s;
    static inline const QString COURSE_TYPE_RANDOM_READING = u"RANDOM_READING"_s;
    static inline const QString COURSE_TYPE_ONE_SHOT = u"ONE_SHOT"_s;
    static inline const QString COURSE_TYPE_SPECIFIED_LETTER = u"SPECIFIED_LETTER"_s;
    static inline const QString COURSE_TYPE_ONLINE_BATTLE = u"ONLINE_BATTLE"_s;
    static inline const QString COURSE_TYPE_FRIEND_BATTLE = u"FRIEND_BATTLE"_s;
    static inline const QString COURSE_TYPE_WEAK_LETTERS = u"WEAK_LETTERS"_s;
    static inline const QString COURSE_TYPE_ALL_LETTERS = u"ALL_LETTERS"_s;

    static inline const QString SoundSettingKey = u"SOUND"_s;
    static inline const QString BgmSettingKey = u"BGM"_s;
    static inline const QString NO_NAME = u"No Name"_s;
    static inline const QString NEW_LINE_TAG = u"<br>"_s;

    /// Decides which layout "automatic" means on this screen.
    void DetectTablet(QSize pixels, float dpi);
    bool IsTabletLayout() const;

    // Conversions never fail: input outside their tables gives a neutral value. Those that take no
    // `KanjiAssignment` where a twin does use the player's current one.

    static constexpr Grade GetLowmostGrade() { return Grade::Ten_N5; }
    static Grade GetUpmostGrade();
    static Grade GetUpmostGrade(KanjiAssignment assignment);
    /// The grades in use, lowest first.
    static QList<Grade> GetGrades();
    static QList<Grade> GetGrades(KanjiAssignment assignment);
    static QList<Grade> GetGradesFromGradeGroup(GradeGroup group);
    static int GradeToInt(Grade grade);
    static Grade IntToGrade(int number);
    static Grade StringToGrade(const QString& memberName);
    static QString GradeToMemberName(Grade grade);
    static QString GradeToKey(Grade grade);
    static QString GradeToKey(Grade grade, KanjiAssignment assignment);
    static QString GradeToKeyWithVersion(Grade grade);
    static QString GradeToSubtitleKey(Grade grade);
    static QString GradeToTitleKey(Grade grade);

    /// `Business` to `HyakuninIsshu`.
    static QList<Genre> GetGenres();
    static int GenreToInt(Genre genre);
    static Genre IntToGenre(int number);
    /// The four-word puzzles have no question file, so their names give `None`.
    static Genre StringToGenre(const QString& memberName);
    static QString GenreToMemberName(Genre genre);
    static bool IsGenreFourWordPuzzle(Genre genre);
    static QString GenreToKey(Genre genre);
    static QString GenreToKeyWithVersion(Genre genre);
    static QString GenreToString(Genre genre);
    static QString GenreToSubtitleKey(Genre genre);

    static int ClassificationToInt(Classification classification);
    static Classification IntToClassification(int number);

    /// The game's major version: only players on the same one meet in battle.
    static QString GetVersionKey();

    static QString MyCoursePosePriorityToString(MyCoursePosePriority priority);
    static MyCoursePosePriority StringToMyCoursePosePriority(const QString& text);
    static QString QuestionEntryTypeToString(QuestionEntryType type);

    static QString RegionKeyToToken(const QString& key);
    static QString RegionTokenToKey(const QString& token);

    static Rank StringToRank(const QString& text);
    static QString RankToString(Rank rank);

    static QList<AvatarPartCategory> GetAvatarPartCategories();
    static QString AvatarPartCategoryToString(AvatarPartCategory category);
    static QColor AvatarPartTypeToColor(AvatarPartColor color);

    /// 1234567 gives "1,234,567".
    static QString GetCommaStrFromNumber(int number);

private:
    bool isTablet = false;
};
