/*
 * Narrows typed text down to kanji that can be collected, then adds them to the library.
 * OnTextSubmitted leaves its result in checkedInputKanji, from which AddKanjiToMyLibrary works,
 * and the added signal passes on the first kanji.
 */
#include "menus/collection/AddKanjiToLibraryDialog.h"

#include "core/MenuStringManager.h"
#include "core/ParamTable.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/LetterUtils.h"
#include "core/settings/SettingManager.h"
#include "ui/dialogs/ConfirmDialogManager.h"

namespace {
constexpr float NOTICE_SECONDS = 1.2f;
} // namespace

void AddKanjiToLibraryDialog::Open()
{
    // Otherwise the kanji of the last visit could be added again.
    Set(checkedInputKanji, QString());
    Dialog::Open();
}

QString AddKanjiToLibraryDialog::NoteText() const
{
    return UiText(u"KANJI_ADD_NOTE"_s, ParamTable::NumMaxKanjiToAddToMyLibrary);
}

void AddKanjiToLibraryDialog::OnTextSubmitted(const QString& text)
{
    // The field also hands in its text when the dialog closes under it.
    if (!IsOpen)
        return;
    // Line breaks go first so that they do not use up the limit.
    QString letters = LetterUtils::CheckLineLength(
        LetterUtils::RemoveNewLines(text), ParamTable::NumMaxKanjiToAddToMyLibrary,
        [](int limit) { ConfirmDialogManager::Instance().OpenLineLengthWarningDialog(limit); });
    // Runs after the length check, so letters dropped here have still counted toward the limit.
    letters.removeIf([](QChar letter) {
        return KanjiGradeManager::Instance().GetLetterGrade(QString(letter)) > ParamTable::GetUpmostGrade();
    });
    Set(checkedInputKanji, letters);
}

void AddKanjiToLibraryDialog::AddKanjiToMyLibrary()
{
    if (checkedInputKanji.isEmpty())
        return;
    bool isAnyNew = false;
    // Unlike ||, the |= does not stop at the first new kanji, so each one is added.
    for (const QChar kanji : std::as_const(checkedInputKanji))
        isAnyNew |= SettingManager::Instance().AddKanjiToMyLibrary(kanji);
    messageBox->OpenWithDuration(isAnyNew ? u"ADDED_TO_MY_LIBRARY"_s : u"ALREADY_IN_MY_LIBRARY"_s, NOTICE_SECONDS);
    emit added(checkedInputKanji.left(1));
    Close();
}
