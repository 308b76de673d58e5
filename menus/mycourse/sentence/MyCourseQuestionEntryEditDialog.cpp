/*
 * Edits one question on a plate and passes the result to the course's editor. Setup loads the
 * plate; typed text is limited, converted to markup and merged into what the plate already holds,
 * while readings come back from the yomi dialog through a callback. Moves and deletions go to the
 * editor directly, addressed by id, but the sentence itself gets there only in
 * SubmitMyQuestionEntry.
 */
#include "menus/mycourse/sentence/MyCourseQuestionEntryEditDialog.h"

#include "core/MenuStringManager.h"
#include "core/kanji/LetterUtils.h"
#include "core/kanji/YomiganaManager.h"
#include "core/questions/Markup.h"
#include "engine/view/Stage.h"
#include "menus/mycourse/MyCourseActions.h"
#include "menus/mycourse/editors/MyCourseQuestionEntryOverviewDialog.h"
#include "menus/mycourse/sentence/SentenceMerge.h"
#include "ui/dialogs/ConfirmDialogManager.h"

MyCourseQuestionEntryEditDialog::MyCourseQuestionEntryEditDialog(MyCourseQuestionEntryOverviewDialog& courseEditor)
    : Dialog(&courseEditor), overViewDialog(courseEditor)
{
    // Has to come before the first ShowSentence, which gives the letters their click handlers.
    plate->EnableInteraction();
}

void MyCourseQuestionEntryEditDialog::Setup(int questionId, const QString& markup)
{
    id = questionId;
    isNewlyCreating = markup.isEmpty();
    plate->ShowSentence(markup);
    // Read back from the plate and not taken from `markup`, so that OnBackStep compares two
    // strings written in the same way, with the same line breaks.
    initialSentence = plate->ExtractSentenceAndReadings();
    emit changed();
}

void MyCourseQuestionEntryEditDialog::OnQuestionTextSubmitted(const QString& text)
{
    // Showing the sentence again would end the player's selection, so unchanged text stops here.
    if (text == plate->PlainText())
        return;
    // A caret would be read as a break between words, which the plate shows as nothing.
    const QString typed = LetterUtils::ReplaceProhibitedCharsWithZenkaku(text).replace(Markup::WORD_DELIMITER, u'＾');
    const QString accepted = LetterUtils::CheckMultiLineLength(
        typed, ParamTable::NumMaxLettersInMyQuestionLine, ParamTable::NumMaxLinesInMyQuestion,
        [](int letters, int lines) {
            ConfirmDialogManager::Instance().OpenMultiLineLengthWarningDialog(letters, lines);
        });
    const QString markup = isAutoYomiInputMode ? YomiganaManager::Instance().ConvertToStringWithYomigana(accepted, {})
                                               : YomiganaManager::ConvertToQuestionFormat(accepted);
    // The old markup is read before ShowSentence replaces the letters that hold it. If 山 was a
    // blank and 川 is typed after it, 山 stays a blank and 川 gets the markup made just now.
    plate->ShowSentence(MergeSentence(plate->ExtractQuestionString(), markup));
}

void MyCourseQuestionEntryEditDialog::OpenYomiEditDialog()
{
    // The callback applies the reading to the letters selected when it runs, not to the kanji
    // passed here.
    yomiEditDialog->Setup(plate->SelectedKanji(), plate->SelectedYomi(),
                          [this](const QString& yomi) { plate->OnYomiEdited(yomi); });
    yomiEditDialog->Open();
}

bool MyCourseQuestionEntryEditDialog::CanMoveLater() const
{
    return id < overViewDialog.GetMaxMyCourseQuestionEntryId();
}

void MyCourseQuestionEntryEditDialog::OnIncrementButtonClicked()
{
    if (CanMoveLater())
        moveTo(id + 1);
}

void MyCourseQuestionEntryEditDialog::OnDecrementButtonClicked()
{
    if (CanMoveEarlier())
        moveTo(id - 1);
}

void MyCourseQuestionEntryEditDialog::moveTo(int newId)
{
    // The question now lives under newId, so id must follow: after a move from 3 to 4, OK and
    // delete have to address 4, or they would hit the neighbour that took place 3.
    overViewDialog.SwapMyCourseQuestionEntryId(id, newId);
    Set(id, newId);
}

void MyCourseQuestionEntryEditDialog::OnDeleteClicked()
{
    ConfirmDialogManager::Instance().Ask(UiText(u"QUESTION_DELETE_CONFIRMATION"_s), [this] {
        overViewDialog.DeleteMyCourseQuestionEntry(id);
        Close();
    });
}

void MyCourseQuestionEntryEditDialog::SubmitMyQuestionEntry()
{
    overViewDialog.SetQuestion(id, plate->ExtractQuestionString());
    Close();
}

void MyCourseQuestionEntryEditDialog::OnBackStep(bool isForced)
{
    // Comes before the comparison, so that whatever the commit changes on the plate is counted. A
    // forced step passes false, however much was edited.
    Stage::Instance().CommitTyping();
    MyCourseActions::Discard(!isForced && plate->ExtractSentenceAndReadings() != initialSentence, [this] { Close(); });
}
