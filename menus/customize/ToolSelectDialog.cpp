/*
 * Ties the two carousels to one writing sample and to the state of the apply button. Each scroller
 * keeps a centred and a selected tool; writePreview reads the centred one from the list shown and
 * the selected one from the other. The sample restarts itself through the named call `writeAgain`,
 * which has to be cancelled before a new sample starts or the dialog closes.
 */
#include "menus/customize/ToolSelectDialog.h"

#include "core/tools/ToolManager.h"
#include "menus/customize/ShopItem.h"

namespace {

/// Eight kinds of stroke in one letter: the one that brushes are tried with.
const QString SAMPLE_LETTER = u"永"_s;
constexpr float PAUSE_BETWEEN_WRITINGS = 1.2f;

} // namespace

ToolSelectDialog::ToolSelectDialog(QObject* parent) : Dialog(parent)
{
    controlButtonInteraction = false;
    for (ToolSelectScroller* scroller : {pens, papers}) {
        connect(scroller, &ToolSelectScroller::centered, this, &ToolSelectDialog::writePreview);
        connect(scroller, &ToolSelectScroller::centered, this, &ToolSelectDialog::applyChanged);
        // A tool bought is owned.
        connect(scroller, &ToolSelectScroller::changed, this, &ToolSelectDialog::applyChanged);
    }
    // A change of tab alters which scroller CanApply compares, so it has to be read again then
    // too.
    connect(this, &ToolSelectDialog::changed, this, &ToolSelectDialog::applyChanged);
}

bool ToolSelectDialog::CanApply() const
{
    const auto isChanged = [](const ToolSelectScroller* scroller) {
        return scroller->GetSelectedToolTypeEntry() !=
               ToolManager::Instance().GetActiveToolType(scroller->GetToolCategory());
    };
    // With a new pen selected but another one in the middle, this is false and apply stays out of
    // reach until the selected pen is centred again.
    const bool showsWhatItStores = Scroller()->GetCenteredToolTypeEntry() == Scroller()->GetSelectedToolTypeEntry();
    return showsWhatItStores && (isChanged(pens) || isChanged(papers));
}

void ToolSelectDialog::Open()
{
    // The scrollers take up the tools in use first, so that the sample is written with them. The
    // sample comes last because writePreview does nothing while the dialog is off screen.
    pens->Open();
    papers->Open();
    Dialog::Open();
    writePreview();
}

void ToolSelectDialog::SetToolCategory(ToolCategory category)
{
    if (category == currentToolCategory)
        return;
    Set(currentToolCategory, category);
    // The list shown jumps to its chosen tool, and the other list's tool in the middle is no longer tried.
    Scroller()->OnToolCentered(Scroller()->SelectedIndex());
    // OnToolCentered stays silent when the selected tool is already in the middle, so the sample
    // is restarted here in either case.
    writePreview();
}

void ToolSelectDialog::Close()
{
    CancelInvoke(u"writeAgain"_s);
    Dialog::Close();
}

void ToolSelectDialog::writePreview()
{
    // A restart may come during the pause; without this the waiting call would cut the new sample
    // short.
    CancelInvoke(u"writeAgain"_s);
    if (!IsOnScreen())
        return;
    if (preview)
        preview->Destroy();
    preview = new LetterDisplay(this);
    emit previewChanged();
    if (!preview->SetLetter(SAMPLE_LETTER))
        return;
    preview->SetPaper(previewedTool(papers).Type);
    preview->SetStrokeOrderPen(previewedTool(pens).Type);
    preview->WriteStrokeOrder([this] { Invoke(u"writeAgain"_s, PAUSE_BETWEEN_WRITINGS, [this] { writePreview(); }); });
}

const ToolTypeEntry& ToolSelectDialog::previewedTool(const ToolSelectScroller* scroller) const
{
    return scroller == Scroller() ? scroller->GetCenteredToolTypeEntry() : scroller->GetSelectedToolTypeEntry();
}

void ToolSelectDialog::ApplySelectedToolsAndClose()
{
    for (const ToolSelectScroller* scroller : {pens, papers})
        ToolManager::Instance().SetActiveToolType(scroller->GetSelectedToolTypeEntry());
    Close();
}
