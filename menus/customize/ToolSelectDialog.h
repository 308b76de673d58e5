/// The pen and paper shop. Its two selections are stored only by the apply button, but a tool that is bought is owned
/// and in use at once. A letter is written over and over in the tool that stands in the middle of the list shown, so
/// that a player sees what a pen or a paper is before buying it, and in the tool chosen on the other list: a pen only
/// browsed, perhaps not owned, never writes on the papers.
#pragma once

#include "handwriting/frame/LetterDisplay.h"
#include "menus/customize/ToolSelectScroller.h"
#include "ui/dialogs/Dialog.h"

class ToolSelectDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToolSelectDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(int TabIndex READ TabIndex NOTIFY changed)
    Q_PROPERTY(ToolSelectScroller* Scroller READ Scroller NOTIFY changed)
    Q_PROPERTY(LetterDisplay* Preview MEMBER preview NOTIFY previewChanged)
    /// Apply stores the tools chosen, never the one in the middle. It is in reach, on either tab, only where it would
    /// change the pen or the paper in use and the tool in the middle is the one chosen, so that what it stores is
    /// what the player sees: a tap chooses a tool owned and offers one not owned.
    Q_PROPERTY(bool CanApply READ CanApply NOTIFY applyChanged)

public:
    explicit ToolSelectDialog(QObject* parent = nullptr);

    /// On the tab that was shown last.
    void Open() override;

    void SetToolCategory(ToolCategory category);

    int TabIndex() const { return currentToolCategory == ToolCategory::Pen ? 0 : 1; }
    ToolSelectScroller* Scroller() const { return currentToolCategory == ToolCategory::Pen ? pens : papers; }
    Q_INVOKABLE void OnTabChosen(int index) { SetToolCategory(index == 0 ? ToolCategory::Pen : ToolCategory::Paper); }
    bool CanApply() const;
    Q_INVOKABLE void ApplySelectedToolsAndClose();
    void Close() override;

signals:
    /// Apart from `changed`, which the carousel follows: a new sample may start as the carousel is being built.
    void previewChanged();
    void applyChanged();

private:
    /// Writes the sample letter afresh: the list shown gives its centred tool, the other its chosen one.
    void writePreview();
    const ToolTypeEntry& previewedTool(const ToolSelectScroller* scroller) const;

    ToolSelectScroller* pens = new ToolSelectScroller(ToolCategory::Pen, this);
    ToolSelectScroller* papers = new ToolSelectScroller(ToolCategory::Paper, this);
    ToolCategory currentToolCategory = ToolCategory::Pen;
    LetterDisplay* preview = nullptr;
};
