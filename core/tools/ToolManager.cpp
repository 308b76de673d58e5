/*
 * Loads both catalogues once and resolves tool names against them. Only the name of the active
 * tool is stored, through `SettingManager`; each query looks it up again, so new account data
 * takes effect without any reloading here. Choosing a tool stores it first and then signals.
 */
#include "core/tools/ToolManager.h"

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "engine/storage/Resources.h"

#include <QJsonArray>

namespace {

QList<ToolTypeEntry> loadCatalogue(const QString& path, ToolCategory category)
{
    QList<ToolTypeEntry> entries;
    const QJsonArray rows = Resources::LoadJson(path).value(u"ToolTypeEntries").toArray();
    // The rows do not tell pens from papers, so the caller supplies the category. A missing price
    // reads as 0, which `GetIsToolEnabled` treats as free.
    for (const QJsonValue row : rows)
        entries << ToolTypeEntry{row[u"Type"].toString(), row[u"Price"].toInt(), category};
    return entries;
}

} // namespace

ToolManager::ToolManager()
    : pens(loadCatalogue(u"Common/pen_types"_s, ToolCategory::Pen)),
      papers(loadCatalogue(u"Common/paper_types"_s, ToolCategory::Paper))
{
    // Other player data may name another pen or paper, so its arrival counts as a change of tool.
    connect(&MenuStringManager::Instance(), &MenuStringManager::playerDataReplaced, this,
            &ToolManager::activeToolChanged);
}

const QList<ToolTypeEntry>& ToolManager::GetToolTypeList(ToolCategory category) const
{
    return category == ToolCategory::Paper ? papers : pens;
}

QString ToolManager::GetDefaultToolType(ToolCategory category)
{
    return category == ToolCategory::Paper ? DEFAULT_PAPER_TYPE_NAME : DEFAULT_PEN_TYPE_NAME;
}

QUrl ToolManager::GetToolIconSprite(const ToolTypeEntry& entry)
{
    // Paper icons are SVG files and pen icons PNG, so a new tool needs its picture in the matching
    // format.
    return Resources::Url(
        (entry.Category == ToolCategory::Paper ? u"PaperIcons/%1.svg"_s : u"PenIcons/%1.png"_s).arg(entry.Type));
}

ToolTypeEntry ToolManager::GetActiveToolType(ToolCategory category) const
{
    const auto& settings = SettingManager::Instance();
    return FindOrDefault(category,
                         category == ToolCategory::Paper ? settings.GetActivePaperType() : settings.GetActivePenType());
}

void ToolManager::SetActiveToolType(const ToolTypeEntry& entry)
{
    if (entry.Category == ToolCategory::Paper)
        SettingManager::Instance().SetActivePaperType(entry);
    else
        SettingManager::Instance().SetActivePenType(entry);
    // Sent after storing, so that listeners asking for the active tool get the new one; choosing
    // the same tool again signals too.
    emit activeToolChanged();
}

QString ToolManager::GetActivePenTextureTemplate() const
{
    return GetActiveToolType(ToolCategory::Pen).Type;
}

QString ToolManager::GetPenTextureTemplate(const QString& name) const
{
    return FindOrDefault(ToolCategory::Pen, name).Type;
}

ToolTypeEntry ToolManager::FindOrDefault(ToolCategory category, const QString& name) const
{
    const QList<ToolTypeEntry>& entries = GetToolTypeList(category);
    const auto found = std::ranges::find(entries, name, &ToolTypeEntry::Type);
    // The default is built here, not looked up, so there is a usable tool even when the catalogue
    // failed to list it. Its price of 0 makes it count as owned.
    return found != entries.end() ? *found : ToolTypeEntry{GetDefaultToolType(category), 0, category};
}
