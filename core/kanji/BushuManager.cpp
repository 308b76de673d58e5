/*
 * Answers questions about the make-up of kanji from two resource tables, one for the bushu and one
 * for the components. GetSubRadicals starts from a kanji's direct components and splits them
 * further level by level, giving out colours on the way. The same splitting step feeds a reverse
 * index from a component to everything that contains it. Kaku numbers in the component table are
 * relative to the entry they belong to, so each split has to translate them.
 */
#include "core/kanji/BushuManager.h"

#include "core/kanji/KanjiGradeManager.h"
#include "engine/Log.h"
#include "engine/Text.h"

#include <QJsonObject>

#include <algorithm>

namespace {

// Bounds the walk in indexCommonSubRadicals, which would not end by itself if table entries
// contained each other.
constexpr int DEFAULT_MAX_DISASSEMBLE_LEVEL = 10;
constexpr int COLOR_WHEN_ALL_ARE_TAKEN = 7; // Red.

QList<int> readKakuGroup(const QJsonValue& row)
{
    QList<int> kakus;
    for (const QJsonValue kaku : row[u"KakuEntries"].toArray())
        kakus << kaku[u"k"].toInt();
    return kakus;
}

QHash<QString, LetterBushuEntry> loadBushuTable()
{
    QHash<QString, LetterBushuEntry> table;
    for (const QJsonValue row : ReadTableRows(u"Common/kanji_bushu"_s, u"LetterBushuEntries")) {
        const QString letter = row[u"Letter"].toString();
        // If a letter has several rows, the last one stays.
        table.insert(letter, {letter, row[u"Bushu"].toString(), row[u"BushuEn"].toString(), readKakuGroup(row)});
    }
    return table;
}

int firstFreeColor(const QList<SubRadicalEntry>& coloured)
{
    // Gives the lowest id from 0 to 14 that no listed component has.
    for (int color = 0; color < SubRadicalEntry::NUM_COLORS; ++color) {
        if (std::ranges::find(coloured, color, &SubRadicalEntry::ColorId) == coloured.end())
            return color;
    }
    return COLOR_WHEN_ALL_ARE_TAKEN;
}

bool isTableKanji(const QString& name)
{
    // A name longer than one UTF-16 unit never counts as a kanji, because GetLetterGrade answers
    // OverTwo for it.
    return KanjiGradeManager::Instance().IsLetterKanjiInTargetRange(name);
}

} // namespace

BushuManager::BushuManager()
    : bushuTable(loadBushuTable), radicalTable(loadRadicalTable),
      commonSubRadicalLetters([this] { return indexCommonSubRadicals(); })
{
}

BushuManager::RadicalTable BushuManager::loadRadicalTable()
{
    RadicalTable table;
    for (const QJsonValue row : ReadTableRows(u"Common/kanji_radical"_s, u"RadicalEntries")) {
        table.Names << row[u"Radical"].toString();
        // operator[] creates the entry, so a name without components is still present, with an
        // empty list.
        QList<SubRadicalEntry>& components = table.Components[table.Names.back()];
        for (const QJsonValue component : row[u"SubRadicalEntries"].toArray())
            components << SubRadicalEntry{component[u"SubRadical"].toString(), readKakuGroup(component)};
    }
    return table;
}

const LetterBushuEntry* BushuManager::GetBushu(const QString& kanji) const
{
    const auto entry = bushuTable->constFind(kanji);
    if (entry != bushuTable->constEnd())
        return &*entry;
    // An unknown letter is logged as well as answered with null. A found entry still belongs to
    // bushuTable, so the caller must not delete it.
    Log::Error(u"Bushu not found for "_s + kanji);
    return nullptr;
}

bool BushuManager::IsKakuTheLastInBushuEntry(int kakuNo, const LetterBushuEntry& entry)
{
    // Takes the largest number, so the order within the group does not matter. An empty group
    // compares with 0, which is no kaku number.
    return kakuNo == (entry.KakuGroup.isEmpty() ? 0 : std::ranges::max(entry.KakuGroup));
}

QList<SubRadicalEntry> BushuManager::GetSubRadicals(const QString& kanji, int disassembleLevel) const
{
    QList<SubRadicalEntry> components = radicalTable->Components.value(kanji);
    // Colours start at 1 here, which leaves 0 as the first one free for later parts.
    for (int i = 0; i < components.size(); ++i)
        components[i].ColorId = i + 1;

    // The table lookup above is already the first level, so a `disassembleLevel` of 1 or less
    // skips this loop.
    for (int level = 1; level < disassembleLevel; ++level) {
        QList<SubRadicalEntry> finer = disassembleOneLevel(components);
        for (qsizetype i = 0; i < finer.size(); ++i) {
            if (finer[i].ColorId == SubRadicalEntry::NOT_ASSIGNED)
                finer[i].ColorId = firstFreeColor(components + finer);
        }
        components = finer;
    }
    return components;
}

bool BushuManager::isDisassemblable(const SubRadicalEntry& component) const
{
    // A component with a single part counts as whole, and so does one that the table does not
    // know.
    return radicalTable->Components.value(component.SubRadical).size() > 1;
}

bool BushuManager::IsAnySubRadicalsDisassemblable(const QList<SubRadicalEntry>& subRadicals) const
{
    return std::ranges::any_of(subRadicals, [this](const SubRadicalEntry& entry) { return isDisassemblable(entry); });
}

QList<SubRadicalEntry> BushuManager::disassembleOneLevel(const QList<SubRadicalEntry>& components) const
{
    QList<SubRadicalEntry> finer;
    for (const SubRadicalEntry& component : components) {
        if (!isDisassemblable(component)) {
            // Kept whole with its ColorId, while the parts made below start as NOT_ASSIGNED.
            // GetSubRadicals relies on that difference.
            finer << component;
            continue;
        }
        for (const SubRadicalEntry& part : radicalTable->Components.value(component.SubRadical)) {
            // The part's kaku are numbered within the component; renumber them within the kanji.
            QList<int> kakus;
            for (const int kakuNo : part.KakuGroup) {
                // For a component on kakus 4, 5, 6, a part on 1 and 3 becomes 4 and 6. Numbers
                // outside the component are dropped.
                if (kakuNo >= 1 && kakuNo <= component.KakuGroup.size())
                    kakus << component.KakuGroup[kakuNo - 1];
            }
            finer << SubRadicalEntry{part.SubRadical, kakus};
        }
    }
    return finer;
}

QHash<QString, QStringList> BushuManager::indexCommonSubRadicals() const
{
    QHash<QString, QStringList> index;
    for (const QString& name : radicalTable->Names) {
        QList<SubRadicalEntry> components = radicalTable->Components.value(name);
        for (int level = 1; level <= DEFAULT_MAX_DISASSEMBLE_LEVEL; ++level) {
            for (const SubRadicalEntry& component : std::as_const(components)) {
                QStringList& containers = index[component.SubRadical];
                // A component that is itself a kanji heads its own list, placed there before the
                // first container.
                if (containers.isEmpty() && isTableKanji(component.SubRadical))
                    containers << component.SubRadical;
                // Names come one at a time, so a repeat can only be the component itself or the latest.
                if (!containers.startsWith(name) && !containers.endsWith(name))
                    containers << name;
            }
            // Once nothing can be split, further levels would only yield the same components
            // again.
            if (!IsAnySubRadicalsDisassemblable(components))
                break;
            components = disassembleOneLevel(components);
        }
    }
    return index;
}

bool BushuManager::DoesIndependentKanjiWithSubradicalExists(const QString& subRadical) const
{
    // The component itself counts too when it is a kanji, since it is in its own list.
    return std::ranges::any_of(GetKanjiWithCommonSubRadical(subRadical), isTableKanji);
}

QStringList BushuManager::GetKanjiWithCommonSubRadical(const QString& subRadical) const
{
    // A component that is not in the index gives an empty list.
    return commonSubRadicalLetters->value(subRadical);
}
