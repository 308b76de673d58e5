/*
 * Turns typed, pasted or picked text into the draft's list of chosen kanji. Letters from the
 * picker are added to the present ones and then go through the same handler as typed text.
 */
#include "menus/mycourse/editors/MyCourseKanjiSelectOverviewDialog.h"

#include "core/MenuStringManager.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/LetterUtils.h"
#include "menus/mycourse/MyCourseActions.h"

void MyCourseKanjiSelectOverviewDialog::OnKanjiSelectTextSubmitted(const QString& text)
{
    QStringList letters =
        LetterUtils::SplitLetters(MyCourseActions::LimitLine(text, ParamTable::NumMaxKanjiInMyCourse));
    letters.removeDuplicates();
    letters.removeIf([](const QString& letter) {
        return KanjiGradeManager::Instance().GetLetterGrade(letter) > ParamTable::GetUpmostGrade();
    });
    Set(draft.KanjiSelections, letters);
}

void MyCourseKanjiSelectOverviewDialog::OpenKanjiSelectDialog()
{
    picker->Setup(picker->GetGrade(), {});
    picker->OnDialogClosedHandler = [this] {
        // Repeats are removed before the handler limits the text, so a kanji picked a second time
        // takes no room from a new one.
        OnKanjiSelectTextSubmitted(LetterUtils::RemoveDuplicates(QString(Kanji() + picker->GetSelectedKanji())));
    };
    picker->Open();
}

QString MyCourseKanjiSelectOverviewDialog::Note() const
{
    return HasEnough() ? UiText(u"MY_COURSE_KANJI_SELECT_NOTE"_s, ParamTable::NumMaxKanjiInMyCourse)
                       : UiText(u"MY_COURSE_KANJI_SELECT_WARNING"_s, ParamTable::NumMinKanjiInMyCourse);
}
