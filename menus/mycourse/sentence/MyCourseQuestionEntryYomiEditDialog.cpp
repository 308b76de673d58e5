/*
 * Checks a typed reading before it is handed over. OnTextSubmitted cuts the text to length and
 * keeps its kana in checkedInputYomi, and OnOkClicked passes that field on.
 */
#include "menus/mycourse/sentence/MyCourseQuestionEntryYomiEditDialog.h"

#include "core/MenuStringManager.h"
#include "core/kanji/LetterUtils.h"
#include "menus/mycourse/MyCourseActions.h"
#include "ui/dialogs/ConfirmDialogManager.h"

void MyCourseQuestionEntryYomiEditDialog::Setup(const QString& kanji, const QString& yomi, YomiHandler onSubmitted)
{
    Set(kanjiLetters, kanji);
    Set(checkedInputYomi, yomi);
    onYomiSubmitted = std::move(onSubmitted);
}

void MyCourseQuestionEntryYomiEditDialog::OnTextSubmitted(const QString& text)
{
    // Grows with the selection: three kanji may have three times the reading of one.
    const int maxLength = ParamTable::MaxYomiLengthPerKanji * static_cast<int>(kanjiLetters.size());
    const QString line = MyCourseActions::LimitLine(text, maxLength);
    Set(checkedInputYomi, LetterUtils::ExtractHiraganAndKatakana(line));
    // Compared with the shortened line and not with `text`, so that length alone does not bring up
    // the warning about letter types.
    if (checkedInputYomi != line)
        ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(UiText(u"YOMI_LETTER_TYPE_WARNING"_s));
}

void MyCourseQuestionEntryYomiEditDialog::OnOkClicked()
{
    RunHandler(onYomiSubmitted, checkedInputYomi);
    Close();
}
