/*
 * Cleans the text typed for a stroke comment and keeps the result in InputComment. Setup must come
 * first, since DisplayText strips out the kanji it was given. Text that is too long is cut, but a
 * bad word empties the whole field.
 */
#include "ui/comments/KakuCommentInputField.h"

#include "core/MenuStringManager.h"
#include "core/ParamTable.h"
#include "core/comments/KakuCommentManager.h"
#include "core/kanji/NgWordChecker.h"
#include "engine/Log.h"
#include "ui/dialogs/ConfirmDialogManager.h"

void KakuCommentInputField::Setup(const QString& initialComment, const QString& kanji)
{
    prohibitedKanjiLetter = kanji;
    Set(InputComment, initialComment);
}

void KakuCommentInputField::DisplayText(const QString& typed)
{
    constexpr int LIMIT = ParamTable::NumMaxCharactersInKakuComment;
    ConfirmDialogManager& notices = ConfirmDialogManager::Instance();
    Log::Info(u"input comment:"_s + typed);

    // Whatever is dropped goes before the check, or it could split a bad word and so hide it.
    QString text = KakuCommentManager::RemoveSeparators(typed).remove(prohibitedKanjiLetter);
    if (text.size() > LIMIT) {
        // text[LIMIT] is the first unit to go. If it is a low surrogate, its other half is the
        // unit before: with a limit of 30, a pair at 29 and 30 leaves 29 units, not half a
        // character.
        text.truncate(text[LIMIT].isLowSurrogate() ? LIMIT - 1 : LIMIT);
        notices.OpenConfirmDialogWithMessage(UiText(u"COMMENT_LENGTH_WARNING"_s, LIMIT));
    }
    if (NgWordChecker::Instance().IsWordNg(text)) {
        text.clear();
        notices.OpenConfirmDialogWithMessage(UiText(u"NG_WORD_COMMENT_WARNING"_s));
    }
    Set(InputComment, text);
}
