/*
 * Checks the kanji tables by querying the managers behind the fixture's kanji member, and the
 * author reports, which return lists of faults. Some tests walk every kanji of a range of grades
 * and test a rule on each; others pin single letters with known answers. The first test switches
 * the grade assignment and so sees different grade sizes, while the rest use whatever assignment
 * the fixture sets up. Words are held as Pre, Post and Ex lists of markup such as [校,こう], which
 * several tests join in that order or turn into plain text before comparing. Where bad input is
 * expected, the fixture's log is searched for the message.
 */
#include "core/kanji/FourWordPuzzle.h"
#include "core/kanji/LetterUtils.h"
#include "core/questions/QuestionText.h"
#include "tests/core/kanji/KanjiTest.h"
#include "tools/author/reports/TableReports.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

using testing::ElementsAre;
using testing::IsEmpty;
using TableTest = KanjiTest;

TEST_F(TableTest, GradesFollowTheAssignmentAndCoursesSpellThemOut)
{
    // Position i in a size list is cast to Grade i below, so the sizes must stand in the order of
    // the enum. Each list adds up to 2136, as in 103 + 186 + 516 + 277 + 1054 for JLPT: an
    // assignment moves kanji between grades but neither adds nor drops one.
    for (const auto& [assignment, suffix, sizes, gradeOfKuma] :
         {std::tuple(u"POST2020"_s, u""_s, QList{80, 160, 200, 202, 193, 191, 313, 284, 328, 185}, Grade::Seven_N2),
          {u"PRE2020"_s, u"_pre2020"_s, {80, 160, 200, 200, 185, 181, 316, 285, 333, 196}, Grade::Two},
          {u"JLPT"_s, u"_jlpt"_s, {103, 186, 516, 277, 1054}, Grade::Six_N1}}) {
        // This must come before the lookups of each round. The last one followed, JLPT, is still
        // in force after the loop.
        Follow(assignment);
        EXPECT_EQ(kanji.Grades.GetLetterGrade(u"熊"), gradeOfKuma);
        const QJsonArray lists = ReadTableRows(u"UiMenu/course_lists"_s + suffix, u"CourseListEntries");
        // There is one entry per grade plus a closing one that has no Grade, whose courses carry
        // title keys instead of being checked for letters.
        ASSERT_EQ(lists.size(), sizes.size() + 1);
        EXPECT_TRUE(lists.last()[u"Grade"].isUndefined());
        // A title that reads the same as its key counts as having no text.
        for (const QJsonValue course : lists.last()[u"Courses"].toArray())
            EXPECT_NE(UiText(course[u"TitleKey"].toString()), course[u"TitleKey"].toString());

        for (int i = 0; i < sizes.size(); ++i) {
            QString letters;
            for (const QJsonValue course : lists[i][u"Courses"].toArray()) {
                EXPECT_THAT(course[u"Letters"].toString().size(), testing::AnyOf(4, 5));
                letters += course[u"Letters"].toString();
            }
            // Counting without duplicates stops a letter repeated in two courses from making up
            // for one left out. The next check then also fixes the order, since the courses joined
            // together must spell the grade's letters exactly.
            EXPECT_EQ(LetterUtils::RemoveDuplicates(letters).size(), sizes[i]);
            EXPECT_EQ(letters, kanji.Grades.GetAllLettersInGrade(static_cast<Grade>(i)));
        }
    }
    // A string of two kanji is not a letter, so it is refused although both are in a grade. The
    // sort below drops the kana and the second 二 as well as ordering the rest.
    EXPECT_FALSE(kanji.Grades.IsLetterKanjiInTargetRange(u"一二"));
    EXPECT_EQ(kanji.Grades.SortKanjiListByGradeEntry(LetterUtils::SplitLetters(u"熊二あ一二")).join(u""), u"一二熊"_s);
    // Asking for 999 letters gives the 103 the grade has, the first JLPT size, and not repeats.
    EXPECT_EQ(kanji.Grades.GetRandomLettersInGrade(Grade::Ten_N5, 999).size(), 103);
}

TEST_F(TableTest, EveryKanjiIsCompleteAndAgreesWithItsModel)
{
    EXPECT_THAT(author::CheckKanjiCoverage(), IsEmpty());
    EXPECT_THAT(author::CheckComponents(), IsEmpty());
    EXPECT_THAT(author::CheckWords(), IsEmpty());
    // A word that must be refused, to show that the format check can report a fault at all.
    EXPECT_FALSE(author::CheckWordFormat(u"校"_s, u"[学,がっ][校,こう]"_s, author::WordRole::Pre).isEmpty());
    // Each line is a kanji, one separating character and the stroke count, hence left(1) and
    // mid(2). Text that is no number becomes 0 in toInt and so fails against a real count.
    for (const QString& line : author::CountKakus({}))
        EXPECT_EQ(line.mid(2).toInt(), kanji.Kakus.GetKakuCount(line.left(1))) << line.toStdString();
    // An empty QString equals a null one, so an empty translation fails here as well as an absent
    // one.
    for (const QString& word : author::ListWordsInPlain())
        EXPECT_NE(kanji.Translations.GetWordTranslation(word), QString()) << word.toStdString();
}

TEST_F(TableTest, ComponentsCoverEachKakuOnceAtEveryLevel)
{
    for (const QString& letter : LetterUtils::SplitLetters(kanji.Grades.GetAllLetters())) {
        QList<int> all(kanji.Kakus.GetKakuCount(letter));
        std::iota(all.begin(), all.end(), 1);
        // A higher level splits components further: 湖 is 氵 and 胡 at level 1, and 氵, 古 and 月 at
        // level 2. The walk ends at the first level where no component can be taken apart.
        for (int level = 1;; ++level) {
            const QList<SubRadicalEntry> components = kanji.Bushus.GetSubRadicals(letter, level);
            QList<int> covered;
            for (const SubRadicalEntry& component : components)
                covered += component.KakuGroup;
            // Strokes are numbered from 1, and a component may hold them in any order, but between
            // them the components must hold each number exactly once. The bound on level ends the
            // loop if components never stop being divisible, because a failed ASSERT leaves the
            // test.
            ASSERT_TRUE(std::ranges::is_permutation(covered, all) && level < 10) << letter.toStdString() << level;
            if (!kanji.Bushus.IsAnySubRadicalsDisassemblable(components))
                break;
        }
    }
}

TEST_F(TableTest, ComponentsKeepTheirColoursAndLeadToOtherKanji)
{
    // Writes each component as its form, its colour and its first stroke, so 月3@9 is 月 in colour 3
    // starting at stroke 9. A KakuGroup must not be empty here, as front() is taken from it.
    const auto describe = [&](int level) {
        QString text;
        for (const SubRadicalEntry& part : kanji.Bushus.GetSubRadicals(u"湖"_s, level))
            text += u"%1%2@%3 "_s.arg(part.SubRadical).arg(part.ColorId).arg(part.KakuGroup.front());
        return text;
    };
    // The finer level is asked for first, so a call that altered the entries it returns would show
    // in the level 1 result below.
    EXPECT_EQ(describe(2), u"氵1@1 古0@4 月3@9 "_s);
    EXPECT_EQ(describe(1), u"氵1@1 胡2@4 "_s);
    EXPECT_EQ(kanji.Bushus.GetKanjiWithCommonSubRadical(u"古"_s).front(), u"古"_s);
    // count rather than contains, so that a kanji listed twice fails.
    EXPECT_EQ(kanji.Bushus.GetKanjiWithCommonSubRadical(u"古"_s).count(u"湖"_s), 1);
    EXPECT_FALSE(kanji.Bushus.DoesIndependentKanjiWithSubradicalExists(u"あ"_s));
}

TEST_F(TableTest, ARadicalIsNamedInBothLanguagesByWhereItStandsAndWhatItIsFiledUnder)
{
    // 期 and 腸 share a form that is the moon in one and flesh in the other; 要 wears 西 as a cover; 漬 is named by a
    // correction.
    for (const auto& [kanji, japanese, english] : {std::tuple(u"湖"_s, u"さんずい"_s, u"water"_s),
                                                   {u"期"_s, u"つき"_s, u"moon"_s},
                                                   {u"腸"_s, u"にくづき"_s, u"flesh"_s},
                                                   {u"明"_s, u"ひへん"_s, u"sun"_s},
                                                   {u"要"_s, u"おおいかんむり"_s, u"cover"_s},
                                                   {u"漬"_s, u"さんずい"_s, u"water"_s}}) {
        // The loop variable hides the fixture's member of the same name, so the member needs
        // this->.
        const LetterBushuEntry* radical = this->kanji.Bushus.GetBushu(kanji);
        ASSERT_NE(radical, nullptr) << kanji.toStdString();
        EXPECT_EQ(radical->NameIn(Language::Jp), japanese);
        EXPECT_EQ(radical->NameIn(Language::En), english);
    }
}

TEST_F(TableTest, AnEnclosureThatIsClosedLastIsOneChunkAndOneRadical)
{
    const QString country = u"国"_s;
    const LetterBushuEntry& radical = *kanji.Bushus.GetBushu(country);
    EXPECT_EQ(radical.Bushu, u"くにがまえ"_s);
    // The frame of 国 is strokes 1 and 2 and the closing stroke 8, with the inside drawn between. A
    // group is therefore not a run of neighbouring numbers, and stroke 2 is not the last although
    // stroke 3 lies outside the frame.
    EXPECT_THAT(radical.KakuGroup, ElementsAre(1, 2, 8));
    EXPECT_FALSE(BushuManager::IsKakuTheLastInBushuEntry(2, radical));
    EXPECT_THAT(kanji.Kakus.GetKakusInChunk(country, 1), ElementsAre(1, 2, 8));
    EXPECT_EQ(kanji.Kakus.GetChunkNo(country, 4), 2);
    EXPECT_TRUE(kanji.Kakus.IsKakuStartOfChunk(country, 3));
    EXPECT_EQ(kanji.Kakus.GetAllLettersInKaku(1), u"一乙"_s);

    // 国 has eight strokes, so stroke 9 is in no chunk. The answer falls back to chunk 1 and the
    // log tells that apart from a real 1.
    EXPECT_EQ(kanji.Kakus.GetChunkNo(country, 9), 1);
    EXPECT_TRUE(log.Has(u"Kaku does not belong to any chunk."_s));
    // A letter without a radical gives a null pointer, which a caller must test before using it.
    EXPECT_EQ(kanji.Bushus.GetBushu(u"あ"_s), nullptr);
}

TEST_F(TableTest, ReadingsAreThoseALearnerNeeds)
{
    // A lone - stands for no reading, while a hyphen inside one marks where the kana ending
    // begins, as in さ-く. On readings are compared as one string, order included; kun readings are
    // split and compared in any order. Kana is its own reading.
    for (const auto& [letter, on, kun] : {std::tuple(u"間"_s, u"カン, ケン"_s, u"ま, あいだ"_s),
                                          {u"校"_s, u"コウ"_s, u"-"_s},
                                          {u"三"_s, u"サン"_s, u"み, み-つ, みっ-つ"_s},
                                          {u"反"_s, u"ハン, ホン, タン"_s, u"そ-る, そ-らす"_s},
                                          {u"咲"_s, u"-"_s, u"さ-く"_s},
                                          {u"か"_s, u"か"_s, u"か"_s},
                                          {u"薔"_s, u"-"_s, u"-"_s}}) {
        EXPECT_EQ(kanji.Yomigana.GetYomi(letter, YomiganaType::OnYomi), on);
        EXPECT_THAT(kanji.Yomigana.GetYomi(letter, YomiganaType::KunYomi).split(u", "_s),
                    testing::UnorderedElementsAreArray(kun.split(u", "_s)));
    }
    // 学 is read ガク, so it is found under か only if voicing and the kind of kana are ignored.
    EXPECT_TRUE(kanji.Yomigana.GetAllLettersOfYomiWithFirstLetter(u"か"_s).contains(u'学'));
    // The pick is random, so one draw could pass by luck.
    for (int i = 0; i < 10; ++i) {
        const QString mistake = kanji.Yomigana.GetRandomLetterWithSameYomi(u"校"_s);
        EXPECT_NE(mistake, u"校"_s);
        EXPECT_TRUE(kanji.Yomigana.GetYomi(mistake, YomiganaType::OnYomi).contains(u"コウ"));
    }
    EXPECT_EQ(kanji.Translations.GetLetterTranslation(u"金"_s, true), u"gold"_s);
    EXPECT_EQ(TranslationManager::ExtractFirstWord(u"bow (arrows), arc"_s), u"bow "_s);
}

TEST_F(TableTest, ASchoolKanjisExamplesAreSchoolWordsReadAsTaught)
{
    constexpr qsizetype MAX_KANJI_IN_WORD = 3;
    // Grades grow harder as the enum value rises, so a greater value means taught later. The view
    // points at the parameter itself and is good for the length of the call.
    const auto isOutOfSchool = [&](QChar letter) {
        return LetterUtils::IsLetterKanji(letter) && kanji.Grades.GetLetterGrade(QStringView(&letter, 1)) > Grade::Five;
    };
    QString schoolKanji;
    for (int grade = static_cast<int>(Grade::Ten_N5); grade <= static_cast<int>(Grade::Five); ++grade)
        schoolKanji += kanji.Grades.GetAllLettersInGrade(static_cast<Grade>(grade));
    // 1026 is 80 + 160 + 200 + 202 + 193 + 191, the first six POST2020 sizes, so this also stops
    // the test if another assignment is in force.
    ASSERT_EQ(schoolKanji.size(), 1026);
    for (const QChar letter : std::as_const(schoolKanji)) {
        const LetterWordEntry& entry = *kanji.Words.GetWordEntry(QString(letter));
        for (const QString& word : entry.Pre + entry.Post + entry.Ex) {
            // With these arguments hard kanji stay kanji instead of being spelt out in kana, which
            // the two counts below depend on.
            const QString plain = QuestionText::ConvertToPlainString(word, Grade::OverTwo, true);
            EXPECT_LE(std::ranges::count_if(plain, [](QChar each) { return LetterUtils::IsLetterKanji(each); }),
                      MAX_KANJI_IN_WORD)
                << word.toStdString();
            EXPECT_TRUE(std::ranges::none_of(plain, isOutOfSchool)) << word.toStdString();
        }
    }
    // Nor as middle school reads them: 委員, not 委ねる; 変化, not お化け; 都市, not 都合.
    for (const auto& [letter, later] : {std::pair(u"委"_s, u"[委,ゆだ]"_s),
                                        {u"化"_s, u"[化,ば]"_s},
                                        {u"和"_s, u"[和,なご]"_s},
                                        {u"都"_s, u"[都,つ]"_s},
                                        {u"用"_s, u"[用,もち]"_s}}) {
        const LetterWordEntry& entry = *kanji.Words.GetWordEntry(letter);
        EXPECT_FALSE((entry.Pre + entry.Post + entry.Ex).join(QString()).contains(later)) << later.toStdString();
    }
    EXPECT_TRUE(kanji.Words.GetWordEntry(u"潟"_s)->Ex.contains(u"[新,にい][潟,がた]"_s));
    // 反す is read かえす only outside the table; the everyday 地球 and 野球 come before 決め球.
    const LetterWordEntry& anti = *kanji.Words.GetWordEntry(u"反"_s);
    EXPECT_FALSE((anti.Pre + anti.Post + anti.Ex).join(QString()).contains(u"[反,かえ]"_s));
    const LetterWordEntry& ball = *kanji.Words.GetWordEntry(u"球"_s);
    const QStringList shown = ball.Pre + ball.Post + ball.Ex;
    // This is -1 when the word is not shown at all, which is also accepted below; the common words
    // must be present.
    const qsizetype rare = shown.indexOf(u"[決,き]め[球,だま]"_s);
    for (const QString& common : {u"[地,ち][球,きゅう]"_s, u"[野,や][球,きゅう]"_s}) {
        EXPECT_GE(shown.indexOf(common), 0) << common.toStdString();
        EXPECT_TRUE(rare < 0 || shown.indexOf(common) < rare) << common.toStdString();
    }
}

TEST_F(TableTest, ACardShowsAWordInOneSpelling)
{
    // A word is its kanji and its sound; 取扱, 取扱い and 取り扱い are one word.
    static const QRegularExpression blank(uR"(\[(.),([^\]]*)\])"_s);
    const auto kanjiOf = [](const QString& markup) {
        QString letters;
        for (const QRegularExpressionMatch& match : blank.globalMatch(markup))
            letters += match.captured(1);
        return letters;
    };
    const auto soundOf = [](const QString& markup) { return QString(markup).replace(blank, u"\\2"_s); };
    const auto wordOf = [&](const QString& markup) { return kanjiOf(markup) + u'|' + soundOf(markup); };
    // 耳寄り and 耳より, 片付ける and 片づける are one word too.
    const auto isPartlyInKana = [&](const QString& word, const QString& other) {
        // Looks for the kanji of word, in order, among those of other. For 耳より and 耳寄り, 耳 is found
        // in 耳寄, one kanji is fewer than two and the sounds agree, so they match. Asking for
        // strictly fewer kanji keeps a word from matching itself, and the test on found keeps the
        // index inside letters.
        const QString letters = kanjiOf(word);
        qsizetype found = 0;
        for (const QChar letter : kanjiOf(other))
            found += found < letters.size() && letter == letters[found] ? 1 : 0;
        return soundOf(word) == soundOf(other) && letters.size() < kanjiOf(other).size() && found == letters.size();
    };
    for (int grade = static_cast<int>(Grade::Ten_N5); grade <= static_cast<int>(Grade::Two); ++grade) {
        for (const QChar letter : kanji.Grades.GetAllLettersInGrade(static_cast<Grade>(grade))) {
            const LetterWordEntry& entry = *kanji.Words.GetWordEntry(QString(letter));
            QHash<QString, QString> shown;
            for (const QString& word : entry.Pre + entry.Post + entry.Ex) {
                // An unseen key gives an empty string, so the map holds the earlier spelling for
                // the message too.
                const QString spelt = shown.value(wordOf(word));
                EXPECT_TRUE(spelt.isEmpty()) << spelt.toStdString() << " and " << word.toStdString();
                shown[wordOf(word)] = word;
                // The relation runs one way, from fewer kanji to more, so each word is tried
                // against the whole list and not just the later ones.
                for (const QString& other : entry.Pre + entry.Post + entry.Ex)
                    EXPECT_FALSE(isPartlyInKana(word, other)) << word.toStdString() << " and " << other.toStdString();
            }
        }
    }
    const LetterWordEntry& handle = *kanji.Words.GetWordEntry(u"扱"_s);
    EXPECT_TRUE((handle.Pre + handle.Post + handle.Ex).contains(u"[取,と]り[扱,あつか]い"_s));
}

TEST_F(TableTest, ACardLeadsWithTheWordsALearnerKnows)
{
    const auto shown = [&](QStringView letter) {
        const LetterWordEntry& entry = *kanji.Words.GetWordEntry(letter.toString());
        return entry.Pre + entry.Post + entry.Ex;
    };
    // The first word must be shown; the second may be missing, and counts as later then.
    const auto before = [](const QStringList& words, const QString& first, const QString& second) {
        const qsizetype later = words.indexOf(second);
        return words.indexOf(first) >= 0 && (later < 0 || words.indexOf(first) < later);
    };
    // A place name stands only on a kanji taught for it, and after the words of a kanji that is a word by itself.
    EXPECT_FALSE(shown(u"田").contains(u"[秋,あき][田,た]"_s));
    EXPECT_FALSE(shown(u"玉").contains(u"[埼,さい][玉,たま]"_s));
    EXPECT_EQ(shown(u"岐").value(0), u"[岐,ぎ][阜,ふ]"_s);
    EXPECT_TRUE(before(shown(u"静"), u"[静,しず]か"_s, u"[静,しず][岡,おか]"_s));
    // A pair far harder than the kanji's easiest word comes after the other words.
    EXPECT_TRUE(before(shown(u"力"), u"[協,きょう][力,りょく]"_s, u"[力,りき][学,がく]"_s));
    EXPECT_TRUE(before(shown(u"字"), u"[漢,かん][字,じ]"_s, u"[字,じ][画,かく]"_s));
    EXPECT_TRUE(before(shown(u"思"), u"[思,おも]う"_s, u"[思,し][想,そう]"_s));
    EXPECT_TRUE(before(shown(u"円"), u"[千,せん][円,えん]"_s, u"[円,えん][周,しゅう]"_s));
}

TEST_F(TableTest, ShortNgWordsOnlyMatchAsAWhole)
{
    for (const QString& name : {u"ＦＵＣＫ"_s, u"バーカ!"_s, u"おっぱい星人"_s, u"早く死ね"_s})
        EXPECT_TRUE(kanji.NgWords.IsWordNg(name)) << name.toStdString();
    // Harmless names, among them ordinary words and one without a single letter.
    for (const QString& name : {u"Classic"_s, u"ばかり"_s, u"女の子"_s, u"嫌い"_s, u"ファンタジー"_s, u"!!"_s})
        EXPECT_FALSE(kanji.NgWords.IsWordNg(name)) << name.toStdString();
}

TEST_F(TableTest, EveryPuzzleReadsBackAsFourWordsOfItsCentre)
{
    QSet<QString> tags;
    for (const QuestionEntry& puzzle :
         kanji.Words.GenerateFourWordPuzzleQuestionEntries(GradeGroup::ElementaryLower, 9999)) {
        const LetterWordEntry& entry = *kanji.Words.GetWordEntry(puzzle.QuestionLetter.front());
        // Ex is left out, so a puzzle that used an example from that list would fail.
        QStringList known = entry.Pre + entry.Post;
        for (QString& word : known)
            word = QuestionText::ConvertToPlainString(word, Grade::OverTwo, true);

        const QString shown =
            QuestionText::ConvertStringForQuestion(puzzle.QuestionString, puzzle.QuestionLetter, Grade::Ten_N5, false);
        // IsSubsetOf pairs each word with a different known one, so a puzzle that repeats a word
        // fails unless the entry lists it twice.
        EXPECT_THAT(KanjiWordManager::ConvertFourLetterQuestionToPlainWords(shown).split(u", "_s),
                    testing::AllOf(testing::SizeIs(4), testing::IsSubsetOf(known)));
        tags << FourWordPuzzle::FindLayout(shown)->Tag.toString();
    }
    // Over all the puzzles made, five different layouts must turn up.
    EXPECT_EQ(tags.size(), 5);
    EXPECT_EQ(KanjiWordManager::ConvertFourLetterQuestionToPlainWords(u"[山,やま]<ar22>へ"_s), u"山へ"_s);
}
