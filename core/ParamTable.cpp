/*
 * Converts the shared enumerations to external numbers, names and text keys and back, and settles
 * the parameters that depend on release mode and screen size. Small constant tables hold the
 * pairs, a few templates search them, and the public methods choose what to return for input that
 * has no row. Where a result depends on the grade table and the caller passes none, the player's
 * current one is read from SettingManager at the time of the call, so that service must exist by
 * then and the same call can give another answer later.
 */
#include "core/ParamTable.h"

#include "core/settings/SettingManager.h"
#include "engine/Log.h"
#include "engine/look/Theme.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cmath>

namespace {

// The two key columns differ for PreTwo, "GRADE_PRETWO" against "GRADE_PRE_TWO", so neither can
// stand in for the other.
struct GradeRow {
    QStringView Member, Key, SubtitleStem;
};

// By member value.
constexpr std::array<GradeRow, 10> GRADES{{
    {u"Ten_N5", u"GRADE_TEN", u"GRADE_TEN"},
    {u"Nine_N4", u"GRADE_NINE", u"GRADE_NINE"},
    {u"Eight_N3", u"GRADE_EIGHT", u"GRADE_EIGHT"},
    {u"Seven_N2", u"GRADE_SEVEN", u"GRADE_SEVEN"},
    {u"Six_N1", u"GRADE_SIX", u"GRADE_SIX"},
    {u"Five", u"GRADE_FIVE", u"GRADE_FIVE"},
    {u"Four", u"GRADE_FOUR", u"GRADE_FOUR"},
    {u"Three", u"GRADE_THREE", u"GRADE_THREE"},
    {u"PreTwo", u"GRADE_PRETWO", u"GRADE_PRE_TWO"},
    {u"Two", u"GRADE_TWO", u"GRADE_TWO"},
}};

// Number is the external number and not the member's value: FourWordPuzzle1 is member 5 but number
// 8, and Puns is member 9 but number 5. A plain cast would mix up genres.
struct GenreRow {
    Genre Value;
    int Number;
    QStringView Member, Key;
};

constexpr std::array<GenreRow, 13> GENRES{{
    {Genre::None, 0, u"None", u""},
    {Genre::Business, 1, u"Business", u"BUSINESS"},
    {Genre::Proverbs, 2, u"Proverbs", u"PROVERBS"},
    {Genre::FourLetterWords, 3, u"FourLetterWords", u"FOUR_LETTER_WORDS"},
    {Genre::CoolKanjiLetters, 4, u"CoolKanjiLetters", u"COOL_KANJI_LETTERS"},
    {Genre::FourWordPuzzle1, 8, u"FourWordPuzzle1", u"FOUR_WORD_PUZZLE1"},
    {Genre::FourWordPuzzle2, 9, u"FourWordPuzzle2", u"FOUR_WORD_PUZZLE2"},
    {Genre::FourWordPuzzle3, 10, u"FourWordPuzzle3", u"FOUR_WORD_PUZZLE3"},
    {Genre::FourWordPuzzle4, 11, u"FourWordPuzzle4", u"FOUR_WORD_PUZZLE4"},
    {Genre::Puns, 5, u"Puns", u"PUNS"},
    {Genre::WiseSayings, 6, u"WiseSayings", u"WISE_SAYINGS"},
    {Genre::HyakuninIsshu, 7, u"HyakuninIsshu", u"HYAKUNIN_ISSHU"},
    {Genre::Introduction, 9999, u"Introduction", u"INTRODUCTION"},
}};

struct RegionRow {
    QStringView Key, Token;
};

// The first row doubles as the fallback for unknown tokens, so a new region goes below it.
constexpr std::array<RegionRow, 10> REGIONS{{
    {u"ROOM_REGION_JAPAN", u"jp"},
    {u"ROOM_REGION_KOREA", u"kr"},
    {u"ROOM_REGION_SINGAPORE", u"asia"},
    {u"ROOM_REGION_AUSTRALIA", u"au"},
    {u"ROOM_REGION_CANADA", u"cae"},
    {u"ROOM_REGION_USA_EAST", u"us"},
    {u"ROOM_REGION_USA_WEST", u"usw"},
    {u"ROOM_REGION_SOUTH_AMERICA", u"sa"},
    {u"ROOM_REGION_EUROPE", u"eu"},
    {u"ROOM_REGION_INDIA", u"in"},
}};

// By external number.
constexpr std::array CLASSIFICATIONS{Classification::None, Classification::ByGrade, Classification::ByGenre,
                                     Classification::MyCourse};

// By member value.
using Names = std::initializer_list<QStringView>;
constexpr Names POSE_PRIORITIES{u"QUESTION_PRIORITY_ALL", u"QUESTION_PRIORITY_NEW", u"QUESTION_PRIORITY_WEAK",
                                u"QUESTION_PRIORITY_NEW_WEAK"};
constexpr Names ENTRY_TYPES{u"DEFAULT",      u"RAW",         u"HINT",        u"ERASER",
                            u"HINT_SUGGEST", u"LIB_SUGGEST", u"REF_SUGGEST", u"PRACTICE"};
constexpr Names RANKS{u"S", u"A", u"B", u"C", u"D"};
// The categories start at 1, so an empty name fills position 0 and keeps Face at 1.
constexpr Names PART_CATEGORIES{u"", u"Face", u"HairStyle", u"Eye", u"EyeBrow", u"FacialHair", u"Glasses"};

template <class Enum>
QString nameOf(Names names, Enum value)
{
    // A negative value becomes a huge unsigned one, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names.begin()[index].toString() : QString();
}

template <class Enum>
Enum valueOf(Names names, const QString& name, Enum fallback)
{
    // The position found becomes the member value, so a list must follow its enumeration from 0
    // without gaps: "B" is at 2 in RANKS, which is Rank::B.
    const auto found = std::ranges::find(names, QStringView(name));
    return found != names.end() ? static_cast<Enum>(found - names.begin()) : fallback;
}

/// The row whose `column` holds `value`, or null.
template <class Row, size_t N, class Column>
const Row* findRow(const std::array<Row, N>& table, Column Row::*column, std::type_identity_t<Column> value)
{
    // The member pointer serves as the projection, so rows are compared by that column alone.
    // type_identity_t keeps `value` out of the deduction, which lets a QString be passed for a
    // QStringView column.
    const auto found = std::ranges::find(table, value, column);
    return found != table.end() ? &*found : nullptr;
}

const GradeRow& rowOf(Grade grade)
{
    // OverTwo is 10 and the table ends at 9, so it gets the row of Ten_N5. Callers that must tell
    // the two apart check before they come here.
    const auto index = static_cast<size_t>(grade);
    return GRADES[index < GRADES.size() ? index : 0];
}

const GenreRow& rowOf(Genre genre)
{
    // Searched and not indexed, because Introduction is 9999. A value without a row gets the
    // Business row, which must therefore stay in the table.
    const GenreRow* row = findRow(GENRES, &GenreRow::Value, genre);
    return row ? *row : *findRow(GENRES, &GenreRow::Value, Genre::Business);
}

KanjiAssignment currentAssignment()
{
    return SettingManager::Instance().GetKanjiGradeAssignment();
}

/// "N5" to "N1"; empty for a grade that is no proficiency level.
QString levelOf(Grade grade, KanjiAssignment assignment)
{
    if (assignment != KanjiAssignment::Jlpt || grade < Grade::Ten_N5 || grade > Grade::Six_N1)
        return {};
    // Ten_N5 is 0 and gives "N5"; Six_N1 is 4 and gives "N1".
    return u"N%1"_s.arg(5 - static_cast<int>(grade));
}

template <class Enum>
QList<Enum> membersBetween(Enum first, Enum last)
{
    // Both ends are included, and every number between them must be a member. If `first` lies
    // above `last`, the list is empty.
    QList<Enum> members;
    for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value)
        members << static_cast<Enum>(value);
    return members;
}

} // namespace

ParamTable::ParamTable(Configuration configuration) : Configuration(std::move(configuration))
{
    for (const QString& problem : std::as_const(Problems))
        Log::Warning(u"Configuration: "_s + problem);
    // The cast limits the assignment to the base part: the switches return to their defaults,
    // while links, server and features keep what was loaded.
    if (IsReleaseMode)
        static_cast<DeveloperSwitches&>(*this) = {};

    // The limits come after the reset because they read the switches: in release mode
    // IsScreenShotMode is false by now, so the release limit applies.
    constexpr int ALL_ENTRIES = 99;
    NumOnlineBattleQuestions = IsReleaseMode ? NumOnlineBattleQuestionsForRelease : NumOnlineQuestionToOverwrite;
    NumTrainingQuestionsDefault = IsReleaseMode ? NumTrainingQuestionsForRelease : NumTrainingQuestionToOverwrite;
    NumMaxQuestionEntryPerLetter = IsScreenShotMode ? ALL_ENTRIES : NumMaxQuestionEntryPerLetterForRelease;
}

void ParamTable::DetectTablet(QSize pixels, float dpi)
{
    constexpr float MAX_TABLET_HEIGHT_IN_NINTHS = 17.9f;
    constexpr float MAX_PHONE_INCHES = 7;
    constexpr float MIN_DPI = 25, MAX_DPI = 1500, ASSUMED_DPI = 150;

    // Cleared first, so that the early return below means a phone even if an earlier call found a
    // tablet.
    isTablet = false;
    const auto width = static_cast<float>(pixels.width());
    const auto height = static_cast<float>(pixels.height());
    // The height for a width of 9: 540 x 960 gives 16, while 1080 x 2400 gives 20 and is a phone
    // whatever its size in inches.
    const float heightInNinths = height * 9 / width;
    Log::Info(u"h_ratio:%1"_s.arg(heightInNinths));
    if (heightInNinths > MAX_TABLET_HEIGHT_IN_NINTHS)
        return;

    Log::Info(u"dpi:%1"_s.arg(dpi));
    // The diagonal in inches, with 150 dpi assumed when the reported figure is out of range. At
    // 165.5 dpi, 540 x 960 measures about 6.7 inches and stays a phone; 720 x 960 measures about
    // 7.3 and is a tablet.
    const float inches = std::hypot(width, height) / (dpi < MIN_DPI || dpi > MAX_DPI ? ASSUMED_DPI : dpi);
    Log::Info(u"inch:%1"_s.arg(inches));
    isTablet = inches > MAX_PHONE_INCHES && !IsForcePhoneMode;
}

bool ParamTable::IsTabletLayout() const
{
    // The player's choice outranks the detection, which counts only under LAYOUT_AUTO. Any value
    // other than these two means the phone layout.
    const QString mode = SettingManager::Instance().GetValue(u"LAYOUT_MODE"_s);
    return mode == u"LAYOUT_AUTO" ? isTablet : mode == u"LAYOUT_TABLET";
}

Grade ParamTable::GetUpmostGrade()
{
    return GetUpmostGrade(currentAssignment());
}

Grade ParamTable::GetUpmostGrade(KanjiAssignment assignment)
{
    // OverTwo is never the upper end, so lists built from this leave it out.
    return assignment == KanjiAssignment::Jlpt ? Grade::Six_N1 : Grade::Two;
}

QList<Grade> ParamTable::GetGrades()
{
    return GetGrades(currentAssignment());
}

QList<Grade> ParamTable::GetGrades(KanjiAssignment assignment)
{
    return membersBetween(GetLowmostGrade(), GetUpmostGrade(assignment));
}

QList<Grade> ParamTable::GetGradesFromGradeGroup(GradeGroup group)
{
    // The groups split the ten grades from Ten_N5 to Two without overlap, whatever grade table the
    // player follows.
    switch (group) {
    case GradeGroup::ElementaryLower: return membersBetween(Grade::Ten_N5, Grade::Eight_N3);
    case GradeGroup::ElementaryUpper: return membersBetween(Grade::Seven_N2, Grade::Five);
    case GradeGroup::JuniorHigh: return {Grade::Four, Grade::Three};
    case GradeGroup::High: return {Grade::PreTwo, Grade::Two};
    }
    return {};
}

int ParamTable::GradeToInt(Grade grade)
{
    // External numbers start at 1: Ten_N5 is 1 and OverTwo is 11. A value outside the enumeration
    // also gives 1.
    return grade >= Grade::Ten_N5 && grade <= Grade::OverTwo ? static_cast<int>(grade) + 1 : 1;
}

Grade ParamTable::IntToGrade(int number)
{
    // The reverse of GradeToInt for 1 to 11. Anything else, such as 0 or 12, becomes Ten_N5.
    return number >= 1 && number <= GradeToInt(Grade::OverTwo) ? static_cast<Grade>(number - 1) : Grade::Ten_N5;
}

Grade ParamTable::StringToGrade(const QString& memberName)
{
    // The row's offset in the table is the grade, which holds only while the rows follow the
    // enumeration.
    if (const GradeRow* row = findRow(GRADES, &GradeRow::Member, memberName))
        return static_cast<Grade>(row - GRADES.data());
    Log::Error(u"No Grade found for "_s + memberName);
    return Grade::Ten_N5;
}

QString ParamTable::GradeToMemberName(Grade grade)
{
    // OverTwo has no row, and rowOf would name it Ten_N5.
    return grade == Grade::OverTwo ? u"OverTwo"_s : rowOf(grade).Member.toString();
}

QString ParamTable::GradeToKey(Grade grade)
{
    return GradeToKey(grade, currentAssignment());
}

QString ParamTable::GradeToKey(Grade grade, KanjiAssignment assignment)
{
    const QString level = levelOf(grade, assignment);
    // Nine_N4 gives "GRADE_N4" under Jlpt and "GRADE_NINE" otherwise. A grade above Six_N1 keeps
    // its ordinary key even under Jlpt.
    return level.isEmpty() ? rowOf(grade).Key.toString() : u"GRADE_"_s + level;
}

QString ParamTable::GradeToKeyWithVersion(Grade grade)
{
    return GradeToKey(grade) + GetVersionKey();
}

QString ParamTable::GradeToSubtitleKey(Grade grade)
{
    const QString pattern = u"%1_BUTTON_SUBTITLE"_s;
    if (currentAssignment() != KanjiAssignment::Jlpt)
        return pattern.arg(rowOf(grade).SubtitleStem);
    // Under Jlpt, Ten_N5 gives "GRADE_N5_BUTTON_SUBTITLE", and a grade that is no level falls back
    // to the subtitle of GRADE_TEN.
    return pattern.arg(levelOf(grade, KanjiAssignment::Jlpt).isEmpty() ? u"GRADE_TEN"_s : GradeToKey(grade));
}

QString ParamTable::GradeToTitleKey(Grade grade)
{
    const QString level = levelOf(grade, currentAssignment());
    // Seven_N2 under Jlpt gives "JLPT_N2_TITLE". Every other grade table gets the one fixed key.
    return level.isEmpty() ? u"GRADE_TEN_BUTTON_SUBTITLE"_s : u"JLPT_%1_TITLE"_s.arg(level);
}

QList<Genre> ParamTable::GetGenres()
{
    // Runs in member order, so the four puzzles come before Puns. None and Introduction lie
    // outside the range.
    return membersBetween(Genre::Business, Genre::HyakuninIsshu);
}

int ParamTable::GenreToInt(Genre genre)
{
    return rowOf(genre).Number;
}

Genre ParamTable::IntToGenre(int number)
{
    const GenreRow* row = findRow(GENRES, &GenreRow::Number, number);
    // An unknown number becomes None, unlike an unknown genre, which GenreToInt reports as
    // Business.
    return row ? row->Value : Genre::None;
}

Genre ParamTable::StringToGenre(const QString& memberName)
{
    const GenreRow* row = findRow(GENRES, &GenreRow::Member, memberName);
    // The puzzle genres have names in the table but are refused here, so "FourWordPuzzle1" gives
    // None.
    return row && !IsGenreFourWordPuzzle(row->Value) ? row->Value : Genre::None;
}

QString ParamTable::GenreToMemberName(Genre genre)
{
    return rowOf(genre).Member.toString();
}

bool ParamTable::IsGenreFourWordPuzzle(Genre genre)
{
    // Relies on the four puzzles being neighbours in the enumeration.
    return genre >= Genre::FourWordPuzzle1 && genre <= Genre::FourWordPuzzle4;
}

QString ParamTable::GenreToKey(Genre genre)
{
    return rowOf(genre).Key.toString();
}

QString ParamTable::GenreToKeyWithVersion(Genre genre)
{
    return GenreToKey(genre) + GetVersionKey();
}

QString ParamTable::GenreToString(Genre genre)
{
    // rowOf answers with Business for a value it does not know. Comparing the row's own value
    // exposes that, and the result is then empty where GenreToKey would give "BUSINESS".
    return rowOf(genre).Value == genre ? GenreToKey(genre) : QString();
}

QString ParamTable::GenreToSubtitleKey(Genre genre)
{
    // None has an empty key, which would leave a hole in the pattern: "GENRE__SUBTITLE".
    return genre == Genre::None ? QString() : u"GENRE_%1_SUBTITLE"_s.arg(GenreToKey(genre));
}

int ParamTable::ClassificationToInt(Classification classification)
{
    // The position in the table is the external number: ByGrade is member 0 but number 1, and None
    // is number 0. The fallback 1 thus means ByGrade.
    const auto found = std::ranges::find(CLASSIFICATIONS, classification);
    return found != CLASSIFICATIONS.end() ? static_cast<int>(found - CLASSIFICATIONS.begin()) : 1;
}

Classification ParamTable::IntToClassification(int number)
{
    // The cast makes a negative number huge, so it falls back to ByGrade like one that is too
    // large.
    const auto index = static_cast<size_t>(number);
    return index < CLASSIFICATIONS.size() ? CLASSIFICATIONS[index] : Classification::ByGrade;
}

QString ParamTable::GetVersionKey()
{
    // Only the major version counts: "2.10.3" gives "2". The trip through int turns a missing or
    // non-numeric part into "0".
    return QString::number(QCoreApplication::applicationVersion().section(u'.', 0, 0).toInt());
}

QString ParamTable::MyCoursePosePriorityToString(MyCoursePosePriority priority)
{
    return nameOf(POSE_PRIORITIES, priority);
}

MyCoursePosePriority ParamTable::StringToMyCoursePosePriority(const QString& text)
{
    // Text that matches no name, the empty one included, means All.
    return valueOf(POSE_PRIORITIES, text, MyCoursePosePriority::All);
}

QString ParamTable::QuestionEntryTypeToString(QuestionEntryType type)
{
    return nameOf(ENTRY_TYPES, type);
}

QString ParamTable::RegionKeyToToken(const QString& key)
{
    const RegionRow* row = findRow(REGIONS, &RegionRow::Key, key);
    // An unknown key gives an empty token, whereas the opposite direction always finds a region.
    return row ? row->Token.toString() : QString();
}

QString ParamTable::RegionTokenToKey(const QString& token)
{
    // Any other token reaches the default region, which is the first.
    const RegionRow* row = findRow(REGIONS, &RegionRow::Token, token);
    return (row ? *row : REGIONS.front()).Key.toString();
}

Rank ParamTable::StringToRank(const QString& text)
{
    // Unknown text counts as the lowest rank.
    return valueOf(RANKS, text, Rank::D);
}

QString ParamTable::RankToString(Rank rank)
{
    return nameOf(RANKS, rank);
}

QList<AvatarPartCategory> ParamTable::GetAvatarPartCategories()
{
    return membersBetween(AvatarPartCategory::Face, AvatarPartCategory::Glasses);
}

QString ParamTable::AvatarPartCategoryToString(AvatarPartCategory category)
{
    return nameOf(PART_CATEGORIES, category);
}

QColor ParamTable::AvatarPartTypeToColor(AvatarPartColor color)
{
    const auto index = static_cast<size_t>(color);
    // The theme's colours are picked by member value, so their order must match AvatarPartColor. A
    // value past their end is drawn white.
    return index < Theme::avatarColors.size() ? Theme::avatarColors[index] : QColor(Qt::white);
}

QString ParamTable::GetCommaStrFromNumber(int number)
{
    // The locale is fixed, so 1234567 reads "1,234,567" whatever the language of the system or the
    // menu.
    return QLocale(QLocale::English).toString(number);
}
