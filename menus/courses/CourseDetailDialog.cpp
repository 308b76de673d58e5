/*
 * Keeps a copy of the active course and works out what the card shows from it whenever a property
 * is read. SetUp replaces that copy and emits changed, which makes the bound properties read
 * again. A CourseNo of 0 stands for no course, and the texts fall back accordingly.
 */
#include "menus/courses/CourseDetailDialog.h"

#include "core/MenuStringManager.h"
#include "core/kanji/TranslationManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "ui/cards/KanjiDetailCard.h"

void CourseDetailDialog::SetUp(const CourseParam& course, int numAllCourses)
{
    courseParam = course;
    numCourses = numAllCourses;
    emit changed();
}

void CourseDetailDialog::ShrinkAndSwell()
{
    clips->Play(u"ShrinkAndSwell"_s, Theme::quickSeconds);
}

void CourseDetailDialog::OnKanjiTouched(const QString& kanji)
{
    KanjiDetailCard& card = KanjiDetailCard::Instance();
    card.Setup(kanji, true, true, true, true, false);
    card.PushKanjiCard(kanji);
    card.Open();
}

QString CourseDetailDialog::StageText() const
{
    return HasCourse() ? u"%1 %2 / %3"_s.arg(UiText(u"STAGE"_s)).arg(courseParam.CourseNo).arg(numCourses) : QString();
}

// Without a course this is the notice of an empty list. A course with kanji gives an empty text,
// and one without kanji gives its title.
QString CourseDetailDialog::ContentText() const
{
    if (!HasCourse())
        return UiText(u"COURSE_LIST_EMPTY"_s);
    return courseParam.QuestionLetters.isEmpty() ? UiText(courseParam.TitleKey) : QString();
}

QVariantList CourseDetailDialog::Tiles() const
{
    const bool isEnglish = MenuStringManager::Instance().GetMenuLanguage() == Language::En;
    QVariantList tiles;
    for (const QString& kanji : courseParam.QuestionLetters.mid(0, ParamTable::NumLettersInNormalCourse)) {
        const QString meaning =
            isEnglish ? TranslationManager::Instance().GetLetterTranslation(kanji, true) : QString();
        tiles.append(QVariantMap{{u"kanji"_s, kanji}, {u"meaning"_s, meaning}});
    }
    return tiles;
}

int CourseDetailDialog::ClearedCount() const
{
    // Read from the settings on each call, so a new clear shows only once changed is emitted
    // again, as SetUp does.
    return SettingManager::Instance().GetCourseClearedCount(courseParam);
}
