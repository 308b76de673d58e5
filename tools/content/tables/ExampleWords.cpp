#include "tools/content/tables/ExampleWords.h"

#include "core/kanji/LetterUtils.h"
#include "core/questions/Markup.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <ranges>

namespace content {
namespace {

constexpr qsizetype MAX_WORDS_IN_LIST = 4;
constexpr qsizetype MAX_WORD_LENGTH = 5;
constexpr int ELEMENTARY_GRADES = 6;
constexpr qsizetype MAX_KANJI_IN_SCHOOL_WORD = 3;
/// Fourth graders learn the prefectures, and the kanji that are taught for their names.
constexpr int GRADE_OF_PLACE_NAMES = 3;
constexpr qsizetype WORDS_IN_PUZZLE = 4;
constexpr int MIN_PUZZLES_IN_GROUP = 10;
constexpr float MAX_DIFFICULTY_OF_FIRST_PAIRS = 5;
constexpr float MAX_DIFFICULTY_OVER_EASIEST_WORD = 6;
/// A puzzle around one of these would be solved by the others too.
constexpr QStringView INTERCHANGEABLE_NUMERALS = u"二三四五六七八九十百千";
/// The puzzle group of each school grade.
constexpr std::array PUZZLE_GROUPS{0, 0, 0, 1, 1, 1, 2, 2, 3, 3};

QString kanjiOf(const KnownWord& word)
{
    QString kanji;
    for (const QChar letter : word.Spelling) {
        if (TakesReading(letter))
            kanji += letter;
    }
    return kanji;
}

QString readingOf(const KnownWord& word)
{
    QString reading;
    for (qsizetype i = 0; i < word.Spelling.size(); ++i)
        reading += word.Shares[i].Reading < 0 ? QString(word.Spelling[i]) : word.Shares[i].Sound;
    return reading;
}

/// True when one spelling writes in kana some of the other's kanji, and only those.
bool isSpeltWithFewerKanji(const QString& one, const QString& other)
{
    const QString& fewer = one.size() < other.size() ? one : other;
    const QString& more = one.size() < other.size() ? other : one;
    if (fewer.size() == more.size())
        return false;
    qsizetype found = 0;
    for (const QChar letter : more) {
        if (found < fewer.size() && letter == fewer[found])
            ++found;
    }
    return found == fewer.size();
}

/// Ranks the words of a kanji. The unit of difficulty is one school grade.
class WordChooser {
public:
    WordChooser(Step& step, const Curriculum& curriculum, const KanjiDictionary& kanji, QStringList dropped)
        : dictionary(kanji), dropped(std::move(dropped))
    {
        for (int grade = 0; grade < curriculum.SchoolGrades().size(); ++grade) {
            for (const QChar kanji : curriculum.SchoolGrades()[grade])
                Grades[kanji] = grade;
        }
        QStringList patterns;
        for (const Row& row : step.ReadRows(u"data/kanji/unfit_senses.txt"_s))
            patterns << row[0];
        unfitSense.setPattern(uR"(\b(%1))"_s.arg(patterns.join(u'|')));
    }

    /// Easiest first, each spelling once.
    [[nodiscard]] QList<const KnownWord*> Choose(QChar kanji, QList<const KnownWord*> words) const
    {
        words.removeIf([this](const KnownWord* word) { return !isFit(*word); });
        // A learner of a school grade knows words of school kanji, and few as long as 中産階級; a kanji that has
        // no other words keeps what it has.
        if (const auto isKnown = [&](const KnownWord* word) { return isKnownInSchool(*word, kanji); };
            std::ranges::any_of(words, isKnown))
            words.removeIf([&](const KnownWord* word) { return !isKnown(word); });
        // A prefecture is read as it is called, though school may teach its reading of a kanji later (新潟).
        if (const auto isRead =
                [&](const KnownWord* word) {
                    return isReadAsInSchool(*word, kanji) || (IsPlaceName(*word) && isTaughtForPlaceName(*word, kanji));
                };
            std::ranges::any_of(words, isRead))
            words.removeIf([&](const KnownWord* word) { return !isRead(word); });
        if (std::ranges::any_of(words, &KnownWord::IsWrittenInKanji))
            words.removeIf([](const KnownWord* word) { return !word->IsWrittenInKanji(); });
        // A place name is no example of the kanji of a common word (秋田 of 田), only of one taught for it (岐阜),
        // and comes after the kanji's other words (静岡 of 静).
        words.removeIf(
            [&](const KnownWord* word) { return IsPlaceName(*word) && !isTaughtForPlaceName(*word, kanji); });
        std::ranges::stable_sort(words, {}, [&](const KnownWord* word) {
            return std::pair{IsPlaceName(*word), Difficulty(*word, kanji)};
        });

        // The game translates by spelling, so all kanji have to agree on one reading of a homograph.
        QList<const KnownWord*> chosen = words;
        chosen.removeIf([&](const KnownWord* word) {
            return std::ranges::any_of(words, [&](const KnownWord* other) {
                return other->Spelling == word->Spelling && familiarity(other) > familiarity(word);
            });
        });
        // One spelling of a word, with its okurigana in full where the dictionary calls that one common too:
        // 取り扱い, not 取扱 and 取扱い as well. Our sentences are no guide here, as the analyser counts 取り扱い
        // as a use of 取扱.
        const QList<const KnownWord*> spellings = chosen;
        chosen.removeIf([&](const KnownWord* word) {
            return std::ranges::any_of(spellings, [&](const KnownWord* other) {
                return other != word && kanjiOf(*other) == kanjiOf(*word) && readingOf(*other) == readingOf(*word) &&
                       std::pair{other->IsCommon, other->Spelling.size()} >
                           std::pair{word->IsCommon, word->Spelling.size()};
            });
        });
        // Nor the same word with one of its kanji written in kana as well (耳寄り and 耳より, 片付ける and
        // 片づける): the easier spelling stands.
        for (qsizetype i = 0; i < chosen.size(); ++i) {
            chosen.removeIf([&, easier = chosen[i]](const KnownWord* word) {
                return word != easier && readingOf(*word) == readingOf(*easier) &&
                       isSpeltWithFewerKanji(kanjiOf(*word), kanjiOf(*easier));
            });
        }
        return chosen;
    }

    QHash<QChar, int> Grades;

    [[nodiscard]] bool IsPlaceName(const KnownWord& word) const
    {
        return !word.MainSense.Glosses.isEmpty() && placeName.match(word.MainSense.Glosses.front()).hasMatch();
    }

    /// In school grades, for a learner of the kanji's own grade.
    [[nodiscard]] float Difficulty(const KnownWord& word, QChar kanji) const
    {
        constexpr float COST_PER_GRADE = 1500;
        constexpr int COST_OF_UNKNOWN_WORD = 10'000;
        constexpr float BONUS_FOR_ANY_USE = 6;
        constexpr int MAX_COUNTED_USES = 4;
        constexpr float PENALTY_FOR_LONG_COMPOUND = 3;
        constexpr float PENALTY_FOR_UNCOMMON_WORD = 4;
        constexpr float COST_PER_LATER_GRADE = 2;

        int hardest = 0;
        int kanjiCount = 0;
        for (const QChar letter : word.Spelling) {
            hardest = std::max(hardest, Grades.value(letter));
            kanjiCount += Grades.contains(letter) ? 1 : 0;
        }
        // A school kanji's words are known from the beginners' sentences, not from the adults' of N3 to N1.
        const int uses = Grades.value(kanji) < ELEMENTARY_GRADES ? word.SchoolUses : word.Uses;
        return COST_PER_LATER_GRADE * static_cast<float>(hardest - Grades[kanji]) -
               static_cast<float>(std::min(uses, MAX_COUNTED_USES)) + (word.IsCommon ? 0 : PENALTY_FOR_UNCOMMON_WORD) +
               static_cast<float>(word.Cost.value_or(COST_OF_UNKNOWN_WORD)) / COST_PER_GRADE +
               static_cast<float>(kanjiCount - 1) * PENALTY_FOR_LONG_COMPOUND - (uses > 0 ? BONUS_FOR_ANY_USE : 0);
    }

private:
    static std::tuple<int, bool, qsizetype> familiarity(const KnownWord* word)
    {
        return {word->Uses, word->Cost.has_value(), -word->Serial};
    }

    [[nodiscard]] bool isTaughtForPlaceName(const KnownWord& word, QChar kanji) const
    {
        const int grade = Grades.value(kanji, ELEMENTARY_GRADES);
        return grade == GRADE_OF_PLACE_NAMES && std::ranges::none_of(word.Spelling, [&](QChar letter) {
                   return TakesReading(letter) && Grades.value(letter, ELEMENTARY_GRADES) > grade;
               });
    }

    [[nodiscard]] bool isKnownInSchool(const KnownWord& word, QChar kanji) const
    {
        if (Grades.value(kanji) >= ELEMENTARY_GRADES)
            return true;
        return std::ranges::count_if(word.Spelling, TakesReading) <= MAX_KANJI_IN_SCHOOL_WORD &&
               std::ranges::all_of(word.Spelling, [&](QChar letter) {
                   return !TakesReading(letter) || Grades.value(letter, ELEMENTARY_GRADES) < ELEMENTARY_GRADES;
               });
    }

    /// Read as elementary school reads its kanji: 委員 is a word of a third grader, 委ねる is not.
    [[nodiscard]] bool isReadAsInSchool(const KnownWord& word, QChar kanji) const
    {
        if (Grades.value(kanji) >= ELEMENTARY_GRADES)
            return true;
        return std::ranges::all_of(std::views::iota(qsizetype{0}, word.Spelling.size()), [&](qsizetype i) {
            if (word.Shares[i].Reading < 0)
                return true;
            const QChar letter = word.Spelling[i] == ITERATION_MARK && i > 0 ? word.Spelling[i - 1] : word.Spelling[i];
            const KanjiFacts facts = dictionary.value(letter);
            return facts.Elementary.isEmpty() || facts.Elementary.contains(facts.Taught.value(word.Shares[i].Reading));
        });
    }

    [[nodiscard]] bool isFit(const KnownWord& word) const
    {
        const auto hasTag = [&](QStringView tag) { return word.MainSense.Tags.contains(tag); };
        // Our own sentences vouch for a word; any other is judged by all its senses, and must be no phrase or
        // shorthand.
        if (word.Uses == 0 && (hasTag(u"exp") || hasTag(u"abbr") || word.English.contains(unfitSense)))
            return false;
        return word.Spelling.size() <= MAX_WORD_LENGTH && !dropped.contains(word.Spelling) &&
               std::ranges::none_of(std::array{u"vulg", u"derog", u"sens", u"X", u"sl", u"suf", u"pref"}, hasTag) &&
               !word.MainSense.Glosses.join(u' ').contains(unfitSense);
    }

    const KanjiDictionary& dictionary;
    QStringList dropped;
    QRegularExpression unfitSense;
    /// "Akita (city, prefecture)", "Morioka (city in Iwate)", "Ginza (shopping district in Tokyo)".
    QRegularExpression placeName{
        uR"(^\p{Lu}[\p{L}-]* \((city|prefecture|city, prefecture|city in [^)]+|([\w ]+ )?(district|section) (in|of) [^)]+)\)$)"_s};
};

QJsonObject wordEntry(const KnownWord& word)
{
    QString markup;
    for (qsizetype i = 0; i < word.Spelling.size(); ++i) {
        const QString letter = word.Spelling[i];
        markup +=
            word.Shares[i].Reading < 0 ? letter : Markup::Write(Markup::Kind::Blank, letter, word.Shares[i].Sound);
    }
    return {{u"w"_s, markup}};
}

struct WordLists {
    QJsonArray Pre;
    QJsonArray Post;
    QJsonArray Ex;
};

WordLists sortIntoLists(QChar kanji, const QList<const KnownWord*>& words, const WordChooser& chooser)
{
    WordLists lists;
    QString partners = kanji; // A puzzle must not show the same kanji twice.
    // The card shows the pairs first, so a school kanji's pair far harder than its easiest word (力学 beside 協力,
    // 思想 beside 思う) is shown after its other words.
    QJsonArray later;
    const auto isPairOf = [&](const KnownWord* word) {
        return !INTERCHANGEABLE_NUMERALS.contains(kanji) && word->Spelling.size() == 2 &&
               std::ranges::all_of(word->Spelling, TakesReading);
    };
    float easiestWord = std::numeric_limits<float>::max();
    for (const KnownWord* word : words)
        easiestWord = std::min(easiestWord, chooser.Difficulty(*word, kanji));
    const float hardestPair = std::max(MAX_DIFFICULTY_OF_FIRST_PAIRS, easiestWord + MAX_DIFFICULTY_OVER_EASIEST_WORD);
    const bool isSchoolKanji = chooser.Grades.value(kanji, ELEMENTARY_GRADES) < ELEMENTARY_GRADES;
    // A kanji that is a word by itself (静, 熊) shows its place names (静岡, 熊本) last.
    const bool isWordByItself =
        std::ranges::any_of(words, [&](const KnownWord* word) { return kanjiOf(*word) == QString(kanji); });
    for (const KnownWord* word : words) {
        const QString& spelling = word->Spelling;
        const bool isLater = isPairOf(word) && isSchoolKanji && chooser.Difficulty(*word, kanji) > hardestPair;
        const bool isPair = isPairOf(word) && !isLater && !(isWordByItself && chooser.IsPlaceName(*word));
        const bool isPre = spelling.startsWith(kanji);
        QJsonArray& list = isLater ? later : !isPair ? lists.Ex : (isPre ? lists.Pre : lists.Post);
        const QChar partner = isPre ? spelling.back() : spelling.front();
        if (spelling.size() == 1 && word->Uses == 0 && words.size() > WORDS_IN_PUZZLE)
            continue; // Mostly an on reading that is rarely a word by itself.
        if (list.size() >= MAX_WORDS_IN_LIST || (isPair && partners.contains(partner)))
            continue;
        list << wordEntry(*word);
        if (isPair)
            partners += partner;
    }
    for (const QJsonValue& word : std::as_const(later)) {
        if (lists.Pre.size() + lists.Post.size() + lists.Ex.size() < 3 * MAX_WORDS_IN_LIST)
            lists.Ex << word;
    }
    return lists;
}

} // namespace

void WriteExampleWords(Step& step, const Curriculum& curriculum, const KanjiDictionary& kanji,
                       const Vocabulary& vocabulary, const QStringList& ngWords)
{
    QStringList dropped = ngWords;
    QHash<QString, QStringList> added;
    for (const Row& row : step.ReadRows(u"data/kanji/words.tsv"_s)) {
        if (row[0] == u"add")
            added[row[1]] += row.Cells.mid(2);
        else
            dropped += row.Cells.mid(1);
    }

    const WordChooser chooser(step, curriculum, kanji, dropped);
    std::array<int, PUZZLE_GROUPS.back() + 1> puzzleCounts{};
    QJsonArray rows;
    for (const QChar kanji : curriculum.Letters()) {
        auto [pre, post, ex] = sortIntoLists(kanji, chooser.Choose(kanji, vocabulary.WordsWith(kanji)), chooser);
        for (const QString& word : added.value(kanji))
            ex << QJsonObject{{u"w"_s, word}};
        if (pre.size() + post.size() >= WORDS_IN_PUZZLE)
            ++puzzleCounts.at(PUZZLE_GROUPS.at(chooser.Grades[kanji]));
        if (pre.size() + post.size() + ex.size() == 0)
            step.Fail(kanji, u"has no example word: see data/kanji/words.tsv"_s);
        rows << QJsonObject{{u"Letter"_s, QString(kanji)}, {u"Pre"_s, pre}, {u"Post"_s, post}, {u"Ex"_s, ex}};
    }
    if (std::ranges::min(puzzleCounts) < MIN_PUZZLES_IN_GROUP)
        step.Fail(u"Common/kanji_word"_s, u"a group of grades has too few kanji for a puzzle battle"_s);
    step.WriteJson(u"Common/kanji_word"_s, {{u"LetterWordEntries"_s, rows}});
}

} // namespace content
