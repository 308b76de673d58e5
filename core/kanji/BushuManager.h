/// How a kanji is built: its bushu (the radical it is filed under), and its components level by level, each with the
/// kaku it covers. Kaku numbers start at 1.
#pragma once

#include "core/Enums.h"
#include "core/kanji/LazyTable.h"
#include "engine/Service.h"

#include <QHash>
#include <QStringList>

struct LetterBushuEntry {
    QString Letter;
    QString Bushu;   ///< The radical's Japanese name.
    QString BushuEn; ///< Its usual English name.
    QList<int> KakuGroup;

    /// The name that a player of this interface language knows the radical by.
    [[nodiscard]] const QString& NameIn(Language language) const { return language == Language::En ? BushuEn : Bushu; }
};

struct SubRadicalEntry {
    static constexpr int NUM_COLORS = 15;
    static constexpr int NOT_ASSIGNED = 16;

    QString SubRadical; ///< Identifies the component; not meant for display.
    QList<int> KakuGroup;
    int ColorId = NOT_ASSIGNED; ///< Position in the palette of stroke lines.
};

class BushuManager : public Service<BushuManager> {
public:
    BushuManager();

    /// Null for an unknown letter.
    [[nodiscard]] const LetterBushuEntry* GetBushu(const QString& kanji) const;
    [[nodiscard]] static bool IsKakuTheLastInBushuEntry(int kakuNo, const LetterBushuEntry& entry);

    /// The kanji taken apart `disassembleLevel` times. A component keeps its colour from level to level, and a new one
    /// gets a colour that neither level uses. Empty for an unknown letter.
    [[nodiscard]] QList<SubRadicalEntry> GetSubRadicals(const QString& kanji, int disassembleLevel) const;
    [[nodiscard]] bool IsAnySubRadicalsDisassemblable(const QList<SubRadicalEntry>& subRadicals) const;

    [[nodiscard]] bool DoesIndependentKanjiWithSubradicalExists(const QString& subRadical) const;
    /// Everything that contains the component at some level, after the component itself when that is a kanji.
    [[nodiscard]] QStringList GetKanjiWithCommonSubRadical(const QString& subRadical) const;

private:
    struct RadicalTable {
        QStringList Names; ///< In file order.
        QHash<QString, QList<SubRadicalEntry>> Components;
    };

    static RadicalTable loadRadicalTable();
    [[nodiscard]] QHash<QString, QStringList> indexCommonSubRadicals() const;
    [[nodiscard]] bool isDisassemblable(const SubRadicalEntry& component) const;
    [[nodiscard]] QList<SubRadicalEntry> disassembleOneLevel(const QList<SubRadicalEntry>& components) const;

    LazyTable<QHash<QString, LetterBushuEntry>> bushuTable;
    LazyTable<RadicalTable> radicalTable;
    LazyTable<QHash<QString, QStringList>> commonSubRadicalLetters;
};
