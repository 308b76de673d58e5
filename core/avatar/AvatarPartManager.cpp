/*
 * Reads the part catalogue from a JSON resource, matches the player's stored choice against it,
 * and converts parts and colours to and from the short text that travels between players. The maps
 * and lists hold pointers into `catalogue`, so it is filled once in the constructor and must not
 * grow or be reordered later. The setters change the map, then the settings, then emit the signal,
 * so a listener finds both up to date. Both text formats share one pair of helpers, and differ
 * only in what stands after the colon.
 */
#include "core/avatar/AvatarPartManager.h"

#include "core/ParamTable.h"
#include "core/avatar/DefaultAvatar.h"
#include "core/settings/SettingManager.h"
#include "engine/Log.h"
#include "engine/storage/Resources.h"

#include <QJsonArray>

namespace {

AvatarPartTypeEntry readEntry(const QJsonValue& json, int index)
{
    // A field that is absent from the JSON reads as 0 or empty, so a row without a price counts as
    // owned from the start.
    AvatarPartTypeEntry entry{
        .Category = static_cast<AvatarPartCategory>(json[u"Category"].toInt()),
        .Type = json[u"Type"].toString(),
        .Icon = json[u"Icon"].toString(),
        .Price = json[u"Price"].toInt(),
        .SuppressedSlots = json[u"SuppressedSlots"].toVariant().toStringList(),
        .Index = index,
    };
    for (const QJsonValue attachment : json[u"AttachmentEntries"].toArray())
        entry.AttachmentEntries.append({attachment[u"Slot"].toString(), attachment[u"Attachment"].toString()});
    for (const QJsonValue animation : json[u"AnimationEntries"].toArray())
        entry.AnimationEntries.append({animation[u"Track"].toInt(), animation[u"Animation"].toString()});
    return entry;
}

// Writes the categories in the order of `GetAvatarPartCategories`, each as its enum number, a
// colon and whatever `textOf` returns. The numbers are part of the exchanged format, so
// renumbering the enum would change what other players read.
template <class TextOf>
QString joinItems(TextOf textOf)
{
    QStringList items;
    for (const AvatarPartCategory category : ParamTable::GetAvatarPartCategories())
        items.append(QString::number(static_cast<int>(category)) + u':' + textOf(category));
    return items.join(u',');
}

/// The first well-formed item of each category.
QMap<AvatarPartCategory, QString> splitItems(const QString& text)
{
    const QList<AvatarPartCategory> categories = ParamTable::GetAvatarPartCategories();
    QMap<AvatarPartCategory, QString> items;
    for (const QString& item : text.split(u',')) {
        // "1:A,1:B,x" keeps only A for category 1: the second item repeats the category and "x"
        // has no colon. `split` returns at least one piece, so `first()` is valid even for an
        // empty item. Text after a second colon is ignored.
        const QStringList pieces = item.split(u':');
        const auto category = static_cast<AvatarPartCategory>(pieces.first().toInt());
        if (pieces.size() >= 2 && categories.contains(category) && !items.contains(category))
            items.insert(category, pieces[1]);
    }
    return items;
}

} // namespace

AvatarPartManager::AvatarPartManager()
{
    const QJsonObject table = Resources::LoadJson(u"Common/avatar_part_types"_s);
    // The size before the insertion is the row's index, so the first row gets 0.
    for (const QJsonValue row : table[u"AvatarPartTypeEntries"].toArray())
        catalogue.push_back(readEntry(row, static_cast<int>(catalogue.size())));
    // Must follow the loop: it stores pointers to entries, and a growing vector would move them.
    LoadAvatarPartsAndColors();
}

QList<const AvatarPartTypeEntry*> AvatarPartManager::GetAvatarPartTypeList(AvatarPartCategory category) const
{
    QList<const AvatarPartTypeEntry*> entries;
    // Iterates by reference because the addresses of the catalogue's own entries are handed out.
    for (const AvatarPartTypeEntry& entry : catalogue) {
        if (entry.Category == category)
            entries.append(&entry);
    }
    return entries;
}

// Searches silently, for callers that have their own answer to a missing part;
// `GetEntryByTypeName` adds the log line.
const AvatarPartTypeEntry* AvatarPartManager::find(const QString& typeName) const
{
    const auto found = std::ranges::find(catalogue, typeName, &AvatarPartTypeEntry::Type);
    return found == catalogue.end() ? nullptr : &*found;
}

const AvatarPartTypeEntry* AvatarPartManager::GetEntryByTypeName(const QString& typeName) const
{
    const AvatarPartTypeEntry* entry = find(typeName);
    if (!entry)
        Log::Warning(u"No avatar part found for:"_s + typeName);
    return entry;
}

AvatarPartMap AvatarPartManager::GetDefaultAvatarPartTypes() const
{
    AvatarPartMap parts;
    // Each category gets a key, but its value is null if the catalogue lacks the default part.
    for (const AvatarPartCategory category : ParamTable::GetAvatarPartCategories())
        parts.insert(category, find(DefaultAvatar::PartType(category)));
    return parts;
}

AvatarColorMap AvatarPartManager::GetDefaultAvatarPartColors()
{
    AvatarColorMap colors;
    for (const AvatarPartCategory category : ParamTable::GetAvatarPartCategories())
        colors.insert(category, DefaultAvatar::PartColor(category));
    return colors;
}

void AvatarPartManager::LoadAvatarPartsAndColors()
{
    const SettingManager& settings = SettingManager::Instance();
    // Only the parts are cleared: a category whose stored part is unknown is skipped below and
    // must not keep its earlier entry. Colours are overwritten for each category anyway.
    activeAvatarPartTypes.clear();
    for (const AvatarPartCategory category : ParamTable::GetAvatarPartCategories()) {
        const QString typeName = settings.GetAvatarPartType(category);
        if (const AvatarPartTypeEntry* entry = find(typeName)) {
            activeAvatarPartTypes.insert(category, entry);
        } else {
            Log::Warning(
                u"No avatar part found for:%1 - %2"_s.arg(ParamTable::AvatarPartCategoryToString(category), typeName));
        }
        activeAvatarPartColors.insert(category, settings.GetAvatarPartColor(category));
    }
}

const AvatarPartTypeEntry* AvatarPartManager::GetActiveAvatarPartType(AvatarPartCategory category) const
{
    return activeAvatarPartTypes.value(category);
}

int AvatarPartManager::GetCurrentEntryIndex(AvatarPartCategory category) const
{
    const AvatarPartTypeEntry* entry = GetActiveAvatarPartType(category);
    return entry ? entry->Index : -1;
}

void AvatarPartManager::SetActiveAvatarPartType(AvatarPartCategory category, const AvatarPartTypeEntry& entry)
{
    // Keeps the address, so `entry` must be an element of the catalogue and not a copy.
    activeAvatarPartTypes.insert(category, &entry);
    SettingManager::Instance().SetAvatarPartType(category, entry);
    emit activeAvatarChanged();
}

void AvatarPartManager::SetActiveAvatarPartColor(AvatarPartCategory category, AvatarPartColor color)
{
    activeAvatarPartColors.insert(category, color);
    SettingManager::Instance().SetAvatarPartColor(category, color);
    emit activeAvatarChanged();
}

QString AvatarPartManager::SerializeAvatarParts(const AvatarPartMap& parts)
{
    return joinItems([&](AvatarPartCategory category) {
        const AvatarPartTypeEntry* entry = parts.value(category);
        // A missing key and a null entry both come out as the default part's name.
        return entry ? entry->Type : DefaultAvatar::PartType(category);
    });
}

QString AvatarPartManager::SerializeAvatarColors(const AvatarColorMap& colors)
{
    return joinItems([&](AvatarPartCategory category) {
        return QString::number(static_cast<int>(colors.value(category, DefaultAvatar::PartColor(category))));
    });
}

std::optional<AvatarPartMap> AvatarPartManager::DeSerializeAvatarParts(const QString& text)
{
    // Null means that no text was there; an empty but non-null text gives an empty map instead.
    if (text.isNull())
        return std::nullopt;
    AvatarPartMap parts;
    // Called on a temporary, `asKeyValueRange` takes the map over, so the names stay valid
    // throughout the loop.
    for (const auto& [category, typeName] : splitItems(text).asKeyValueRange()) {
        if (const AvatarPartTypeEntry* entry = Instance().GetEntryByTypeName(typeName))
            parts.insert(category, entry);
    }
    return parts;
}

std::optional<AvatarColorMap> AvatarPartManager::DeSerializeAvatarColors(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    AvatarColorMap colors;
    for (const auto& [category, digits] : splitItems(text).asKeyValueRange()) {
        bool isNumber = false;
        const auto color = static_cast<AvatarPartColor>(digits.toInt(&isNumber));
        // `toInt` gives 0 for text that is no number, and 0 can itself stand for a colour, hence
        // the flag. The range check relies on `Hair01` and `Glasses09` being the first and last
        // colours; one added outside them would be dropped here.
        if (isNumber && color >= AvatarPartColor::Hair01 && color <= AvatarPartColor::Glasses09)
            colors.insert(category, color);
    }
    return colors;
}
