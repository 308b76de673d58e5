/// The enumerations that every room shares. Their values are stored and sent, so never renumber
/// them; `ParamTable` converts them to external numbers and to key texts.
#pragma once

/// Under `KanjiAssignment::Jlpt` the first five stand for N5 to N1 and are the only ones in use.
enum class Grade {
    Ten_N5,
    Nine_N4,
    Eight_N3,
    Seven_N2,
    Six_N1,
    Five,
    Four,
    Three,
    PreTwo,
    Two,
    OverTwo, ///< Any letter outside the grade table.
};

enum class Genre {
    None,
    Business,
    Proverbs,
    FourLetterWords,
    CoolKanjiLetters,
    FourWordPuzzle1,
    FourWordPuzzle2,
    FourWordPuzzle3,
    FourWordPuzzle4,
    Puns,
    WiseSayings,
    HyakuninIsshu,
    Introduction = 9999,
};

enum class Classification { ByGrade, ByGenre, MyCourse, None };
enum class GradeGroup { ElementaryLower, ElementaryUpper, JuniorHigh, High };

/// The grade table that the player follows.
enum class KanjiAssignment { None, Pre2020, Post2020, Jlpt };

enum class MyCourseType { None, ByKanjiSelection, ByQuestionEntry, FromMyLibrary };
enum class MyCoursePoseOrder { Random, Sequential };
enum class MyCoursePosePriority { All, New, Weak, NewOrWeak };

/// Question entries store the member's name.
enum class QuestionEntryType {
    DEFAULT,
    RAW,
    HINT,
    ERASER,
    HINT_SUGGEST,
    LIB_SUGGEST,
    REF_SUGGEST,
    PRACTICE,
};

/// Battle ranks, best first.
enum class Rank { S, A, B, C, D };

enum class AvatarPartCategory { Face = 1, HairStyle, Eye, EyeBrow, FacialHair, Glasses };

// clang-format off
enum class AvatarPartColor {
    Hair01, Hair02, Hair03, Hair04, Hair05, Hair06, Hair07, Hair08, Hair09,
    Eye01, Eye02, Eye03, Eye04, Eye05, Eye06, Eye07, Eye08, Eye09,
    Skin01, Skin02, Skin03, Skin04, Skin05, Skin06, Skin07, Skin08, Skin09,
    Glasses01, Glasses02, Glasses03, Glasses04, Glasses05, Glasses06, Glasses07, Glasses08, Glasses09,
};
// clang-format on

enum class ToolCategory { Pen = 1, Paper };

enum class Language { En, Jp };

/// Moves of account keys between the device, the device's copy of the cloud, and the cloud.
enum class MigrateType {
    CloudToLocal,
    CloudToLocalCache,
    LocalCacheToCloud,
    LocalCacheToLocal,
    LocalCacheToTrash,
    LocalToCloud,
    LocalToTrash,
};

/// Stored as its number. Nothing here signs in with Apple, but the number stays taken.
enum class SignInWithIdType { None, Google, Apple };
enum class LeaderBoardRecordType { Training, BattleRecord };

/// Who writes in a letter frame.
enum class DrawerType { Main, Opponent, Stranger };
enum class PlayerType { Me, Opponent };

enum class EmoteType { Smile, Frown, ThumbsUp };
enum class CloudType { Upload, SyncOk, SyncNg };
enum class ColorType { Red, Blue, Green };
