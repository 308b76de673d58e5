/*
 * Keeps one state per stroke, turning clicks into a selection and the selection into a comment
 * entry. Setup sizes the list from the kanji and marks the strokes that existing entries cover.
 * Clicks then switch the others between free and selected, and OK sends the chosen numbers out
 * through entryCreated. Stroke numbers count from 1, list positions from 0.
 */
#include "ui/comments/KakuSelectDialog.h"

#include "core/cloud/AnalyticsManager.h"
#include "core/kanji/KanjiKakuManager.h"
#include "engine/look/Theme.h"

namespace {

/// By `KakuState`: free to choose, chosen, and already commented on.
Rgba kakuColor(int state)
{
    switch (state) {
    case KakuSelectDialog::Selected: return Rgba::From(Theme::green);
    case KakuSelectDialog::Commented: return Rgba::From(Theme::disabled);
    // Whole rather than see-through, which would darken where strokes cross.
    default: return Rgba::From(Theme::hintOther);
    }
}

} // namespace

void KakuSelectDialog::Setup(const QString& kanji, const QList<KakuCommentEntry>& existingEntries)
{
    input->Setup({}, kanji);
    kakus.fill(Free, KanjiKakuManager::Instance().GetKakuCount(kanji));
    for (const KakuCommentEntry& entry : existingEntries) {
        for (const int kakuNo : entry.KakuNoGroup) {
            // Numbers the kanji does not have are skipped: with 5 strokes, 0 and 6 mark nothing.
            if (kakuNo >= 1 && kakuNo <= kakus.size())
                kakus[kakuNo - 1] = Commented;
        }
    }
    preview->Setup(kanji);
    preview->ShowModel().Model().ShowAllStrokeShapeAsInk();
    updateKakuColors();
}

void KakuSelectDialog::Open()
{
    Dialog::Open();
    AnalyticsManager::Instance().RecordDialogOpen(u"KakuSelectDialog"_s);
}

void KakuSelectDialog::OnKakuClicked(int kakuNo)
{
    // A number outside the list reads as Commented, so the return below also guards the write into
    // kakus.
    const int state = kakus.value(kakuNo - 1, Commented);
    if (state == Commented)
        return;
    kakus[kakuNo - 1] = state == Selected ? Free : Selected;
    updateKakuColors();
}

void KakuSelectDialog::updateKakuColors()
{
    for (int i = 0; i < kakus.size(); ++i)
        preview->Display()->Model().SetKakuColor(i + 1, kakuColor(kakus[i]));
    emit changed();
}

void KakuSelectDialog::OnOkClicked()
{
    if (!HasSelection() || input->InputComment.isEmpty())
        return;
    QList<int> group;
    for (int i = 0; i < kakus.size(); ++i) {
        if (kakus[i] == Selected)
            group.append(i + 1);
    }
    // The group rises whatever the order of the clicks: strokes 3 then 1 give 1 and {1, 3}.
    // HasSelection above ensures that first() has an element.
    emit entryCreated({group.first(), group, input->InputComment});
    Close();
}
