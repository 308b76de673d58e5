/// The pen and paper shop. Its two selections are stored only by the apply button, but a tool that is bought is owned
/// and in use at once.
#pragma once

#include "menus/customize/ToolSelectScroller.h"
#include "ui/dialogs/Dialog.h"

class ToolSelectDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToolSelectDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(int TabIndex READ TabIndex NOTIFY changed)
    Q_PROPERTY(ToolSelectScroller* Scroller READ Scroller NOTIFY changed)

public:
    explicit ToolSelectDialog(QObject* parent = nullptr);

    /// On the tab that was shown last.
    void Open() override;

    void SetToolCategory(ToolCategory category) { Set(currentToolCategory, category); }

    int TabIndex() const { return currentToolCategory == ToolCategory::Pen ? 0 : 1; }
    ToolSelectScroller* Scroller() const { return currentToolCategory == ToolCategory::Pen ? pens : papers; }
    Q_INVOKABLE void OnTabChosen(int index) { SetToolCategory(index == 0 ? ToolCategory::Pen : ToolCategory::Paper); }
    Q_INVOKABLE void ApplySelectedToolsAndClose();

private:
    ToolSelectScroller* pens = new ToolSelectScroller(ToolCategory::Pen, this);
    ToolSelectScroller* papers = new ToolSelectScroller(ToolCategory::Paper, this);
    ToolCategory currentToolCategory = ToolCategory::Pen;
};
