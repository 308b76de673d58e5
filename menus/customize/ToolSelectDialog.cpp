#include "menus/customize/ToolSelectDialog.h"

#include "core/tools/ToolManager.h"

ToolSelectDialog::ToolSelectDialog(QObject* parent) : Dialog(parent)
{
    controlButtonInteraction = false;
}

void ToolSelectDialog::Open()
{
    pens->Open();
    papers->Open();
    Dialog::Open();
}

void ToolSelectDialog::ApplySelectedToolsAndClose()
{
    for (const ToolSelectScroller* scroller : {pens, papers})
        ToolManager::Instance().SetActiveToolType(scroller->GetSelectedToolTypeEntry());
    Close();
}
