/*
 * Offers the other courses, and a new place while there is room, as targets for a copy of the
 * source. Setup fills targetIds and targetCaptions side by side, and chosen is an index into both.
 * Copying over a course asks first, while a new place is filled at once.
 */
#include "menus/mycourse/hub/MyCourseCopyDialog.h"

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/RichText.h"
#include "engine/look/Theme.h"
#include "menus/mycourse/MyCourseActions.h"
#include "ui/dialogs/ConfirmDialogManager.h"

namespace {

/// Stands for the new place among the ids of the targets.
constexpr int NEW_PLACE = 0;

QString caption(int number, const QString& markup)
{
    return u"%1. "_s.arg(number) + markup;
}

} // namespace

void MyCourseCopyDialog::Setup(const MyCoursePtr& source)
{
    sourceId = source->Id;
    targetIds.clear();
    targetCaptions.clear();
    int number = 0;
    for (const MyCoursePtr& course : MyCourseParamManager::Instance().GetAllMyCourseParams()) {
        // The source is counted too, so the numbers are places in the whole list: with the second
        // of three courses as source, the targets are numbered 1 and 3.
        const QString text = caption(++number, RichText::Escape(MyCourseActions::NameOf(*course)));
        if (course == source) {
            sourceCaption = text;
        } else {
            targetIds << course->Id;
            targetCaptions << text;
        }
    }
    chosen = 0;
    if (!SettingManager::Instance().IsNumMyCoursesFull()) {
        // Taken before the new place is appended, so it is that entry's index: after two courses
        // it is 2. A free place is thus preselected, and otherwise the first course is.
        chosen = static_cast<int>(targetIds.size());
        targetIds << NEW_PLACE;
        // An action, not a course: it takes no number among theirs.
        targetCaptions << RichText::Colored(UiText(u"ADD_NEW"_s), Theme::blue);
    }
    emit changed();
}

void MyCourseCopyDialog::OnCopyTargetSelectClicked()
{
    targetList->Setup(chosen, targetCaptions, [this](int index) { Set(chosen, index); });
    targetList->Open();
}

void MyCourseCopyDialog::OnCopyClicked()
{
    if (targetIds[chosen] == NEW_PLACE)
        copy();
    else
        ConfirmDialogManager::Instance().Ask(UiText(u"MY_COURSE_OVERWRITE_WARNING"_s), [this] { copy(); });
}

void MyCourseCopyDialog::copy()
{
    const bool isAddNew = targetIds[chosen] == NEW_PLACE;
    // A link may have taken the last free place since the dialog opened.
    const bool hasRoom = !isAddNew || !SettingManager::Instance().IsNumMyCoursesFull();
    if (hasRoom)
        MyCourseParamManager::Instance().CopyMyCourseParam(sourceId, targetIds[chosen], isAddNew);
    Close();
    ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(
        hasRoom ? UiText(u"COPY_COMPLETED"_s) : UiText(u"MY_CORSE_NUM_WARNING"_s, ParamTable::NUM_MAX_MY_COURSES));
}
