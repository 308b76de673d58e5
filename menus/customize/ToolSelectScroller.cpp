/*
 * Keeps two tools apart: the one resting in the middle, reported by `centered`, and the one
 * selected, reported by `changed`. Both are held as entries and turned into indices by looking
 * them up in the manager's list. A tap first asks the view to centre the tool, and only a tap near
 * the centre goes on to select it or offer it.
 */
#include "menus/customize/ToolSelectScroller.h"

#include "core/tools/ToolManager.h"

namespace {
constexpr float CENTERED_WITHIN = 0.5f;
}

ToolSelectScroller::ToolSelectScroller(ToolCategory category, QObject* parent) : SceneObject(parent), category(category)
{
}

void ToolSelectScroller::Open()
{
    // Set directly, without `centered`, and before the selection, so that whoever hears `changed`
    // finds both on the tool in use.
    centeredToolTypeEntry = ToolManager::Instance().GetActiveToolType(category);
    SetSelectedToolTypeEntry(centeredToolTypeEntry);
}

void ToolSelectScroller::SetSelectedToolTypeEntry(const ToolTypeEntry& entry)
{
    selectedToolTypeEntry = entry;
    emit changed();
}

QVariantList ToolSelectScroller::Items() const
{
    QVariantList items;
    for (const ToolTypeEntry& tool : toolTypes())
        items.append(QVariant::fromValue(ShopItem(tool)));
    return items;
}

int ToolSelectScroller::SelectedIndex() const
{
    // A tool that is not in the list gives -1 from indexOf, which becomes the first cell.
    return std::max(0, static_cast<int>(toolTypes().indexOf(selectedToolTypeEntry)));
}

int ToolSelectScroller::CenteredIndex() const
{
    return std::max(0, static_cast<int>(toolTypes().indexOf(centeredToolTypeEntry)));
}

QUrl ToolSelectScroller::IconOf(int index) const
{
    return ToolManager::GetToolIconSprite(toolTypes().value(index));
}

void ToolSelectScroller::OnToolClicked(int index, float distance)
{
    emit centerRequested(index);
    // A tap at distance 0.3 goes on to choose the tool; one at 1, a neighbour, only moves the
    // carousel.
    if (distance > CENTERED_WITHIN)
        return;
    const ToolTypeEntry tool = toolTypes().at(index);
    if (const ShopItem item(tool); item.IsOwned()) {
        SetSelectedToolTypeEntry(tool);
    } else {
        // The entry is captured by value, since the player answers after this call has returned.
        item.Offer(this, [this, tool] {
            ToolManager::Instance().SetActiveToolType(tool);
            SetSelectedToolTypeEntry(tool);
        });
    }
}

void ToolSelectScroller::OnToolCentered(int index)
{
    const QList<ToolTypeEntry>& tools = toolTypes();
    // Coming to rest on the same tool again is no news, so listeners are not made to start over.
    if (index < 0 || index >= tools.size() || tools[index] == centeredToolTypeEntry)
        return;
    centeredToolTypeEntry = tools[index];
    emit centered();
}

const QList<ToolTypeEntry>& ToolSelectScroller::toolTypes() const
{
    return ToolManager::Instance().GetToolTypeList(category);
}
