/*
 * Turns the stroke drawings of the kanji into three tables: chunks, radicals and components. One
 * pass reads each drawing, records its chunks and looks up its radical, where a correction for the
 * kanji takes precedence; the components follow once all drawings are loaded, because a part may
 * share the entry of a kanji that comes later. Kaku numbers start at 1 and count within the whole
 * kanji, except in the component table, where they count within the component that the entry
 * describes. Chunks or components that leave out a kaku or use one twice are reported through the
 * step.
 */
#include "tools/content/tables/KanjiStructure.h"

#include "tools/content/tables/Decomposition.h"

#include <QJsonArray>

#include <algorithm>
#include <map>

namespace content {
namespace {

using Drawings = QHash<QChar, KanjiVgLetter>;

/// The palette has fifteen colours, and numbering starts at the second.
constexpr std::size_t MAX_TOP_LEVEL_COMPONENTS = 14;

QJsonArray kakuEntries(const Kakus& kakus)
{
    QJsonArray entries;
    for (const int kaku : kakus)
        entries << QJsonObject{{u"k"_s, kaku}};
    return entries;
}

// False for a kaku that is missing, foreign or used twice: {1,2} and {2,3} hold four numbers
// against the three of {1,2,3}.
bool coverOnce(const std::vector<Kakus>& parts, const Kakus& whole)
{
    Kakus covered;
    for (const Kakus& part : parts)
        covered.insert(covered.end(), part.begin(), part.end());
    return std::ranges::is_permutation(covered, whole);
}

QJsonObject chunkEntry(Step& step, QChar kanji, const KanjiVgLetter& drawing)
{
    const std::vector<Kakus> chunks = ChunksOf(drawing.Root);
    if (!coverOnce(chunks, drawing.Root.Kakus) || drawing.Root.Kakus.size() != drawing.Strokes.size())
        step.Fail(kanji, u"its chunks do not cover each kaku once"_s);

    QJsonArray rows;
    for (const Kakus& chunk : chunks) {
        QStringList numbers;
        for (const int kaku : chunk)
            numbers << QString::number(kaku);
        rows << QJsonObject{{u"c"_s, numbers.join(u',')}};
    }
    return {{u"Letter"_s, QString(kanji)}, {u"Kaku"_s, static_cast<int>(drawing.Strokes.size())}, {u"Chunk"_s, rows}};
}

class RadicalNames {
public:
    struct Radical {
        QString Name;
        QString EnglishName;
        content::Kakus Kakus;
    };

    explicit RadicalNames(Step& step)
    {
        for (const Row& row : step.ReadRows(u"data/kanji/radical_names.tsv"_s)) {
            QHash<QString, Radical>& byPosition = forms[row[0]];
            byPosition[QString()] = {row[1], row[2], {}};
            // Each further cell reads position=name=english; without the last piece, the English
            // name of the form's row stands.
            for (const QString& special : row.Cells.mid(3)) {
                const QString english = special.section(u'=', 2);
                byPosition[special.section(u'=', 0, 0)] = {
                    special.section(u'=', 1, 1), english.isEmpty() ? row[2] : english, {}};
            }
        }
        for (const Row& row : step.ReadRows(u"data/kanji/radicals.tsv"_s)) {
            Radical& radical = corrections[row[0]];
            radical.Name = row[1];
            radical.EnglishName = row[2];
            // These have to be listed in ascending order, as WriteKanjiStructure tests them with
            // std::ranges::includes, which needs sorted ranges.
            for (const QString& kaku : row[3].split(u','))
                radical.Kakus.push_back(kaku.toInt());
        }
    }

    [[nodiscard]] Radical Of(QChar kanji, const KanjiVgLetter& drawing, int classicalRadical) const
    {
        const KanjiVgGroup radical = RadicalOf(drawing.Root);
        // A form listed together with a classical radical number comes first: for 月 with number
        // 130, the key 月130 is tried before 月.
        const auto byPosition =
            forms.value(radical.Element + QString::number(classicalRadical), forms.value(radical.Element));
        // An unlisted position falls back to the empty one; an unlisted form yields empty names,
        // which WriteKanjiStructure reports.
        Radical named = byPosition.value(radical.Position, byPosition.value({}));
        named.Kakus = radical.Kakus;
        return corrections.value(kanji, named);
    }

private:
    /// The names of a form by where it stands in the kanji; the empty position holds those of any other.
    QHash<QString, QHash<QString, Radical>> forms;
    QHash<QString, Radical> corrections;
};

/// The table of components. A component has one entry, with kaku numbered within it, for every kanji that uses it. So a
/// letter that is drawn with more or fewer kaku in some kanji is a component of its own there.
class ComponentTable {
public:
    ComponentTable(Step& step, const QString& letters, const Drawings& drawings) : step(step)
    {
        // All kanji are named before any entry is made, so a part with the letter and kaku count
        // of a kanji refers to that kanji's entry, wherever it stands in the list.
        for (const QChar kanji : letters)
            names[{kanji, drawings[kanji].Strokes.size()}] = kanji;
        for (const QChar kanji : letters) {
            const KanjiVgLetter drawing = drawings[kanji];
            addEntry(kanji, drawing.Root, drawing);
        }
    }

    QJsonArray Entries;

private:
    // Calls itself through nameOf, so the entries of newly met components come before the entry
    // that uses them.
    void addEntry(const QString& name, const KanjiVgGroup& group, const KanjiVgLetter& drawing)
    {
        const std::vector<KanjiVgGroup> parts = PartsOf(group);
        QJsonArray components;
        std::vector<Kakus> covered;
        const auto addComponent = [&](const QString& component, const Kakus& kakus) {
            Kakus within;
            // In a group of kaku 5, 6 and 7, kaku 6 becomes 2.
            for (const int kaku : kakus)
                within.push_back(static_cast<int>(std::ranges::find(group.Kakus, kaku) - group.Kakus.begin()) + 1);
            components << QJsonObject{{u"SubRadical"_s, component}, {u"KakuEntries"_s, kakuEntries(within)}};
            covered.push_back(kakus);
        };

        if (parts.empty())
            addComponent(name, group.Kakus);
        for (const KanjiVgGroup& part : parts)
            addComponent(nameOf(part, drawing), part.Kakus);
        if (!coverOnce(covered, group.Kakus) || covered.size() > MAX_TOP_LEVEL_COMPONENTS)
            step.Fail(name, u"its components are too many, or do not cover each kaku once"_s);
        Entries << QJsonObject{{u"Radical"_s, name}, {u"SubRadicalEntries"_s, components}};
    }

    QString nameOf(const KanjiVgGroup& part, const KanjiVgLetter& drawing)
    {
        // A part that stays nameless gets a fresh serial name each time and no entry of its own,
        // so it is not shared between kanji.
        const QString element = part.Element.isEmpty() ? loneStrokeName(part, drawing) : part.Element;
        if (element.isEmpty())
            return nextSerialName();

        const Key key{element, part.Kakus.size()};
        if (!names.contains(key)) {
            // The count 0 sorts before any real one, so this finds the letter under whatever count
            // it is already named. With 木 known at 4 kaku, a 木 of 3 gets a serial name.
            const auto sameElement = names.lower_bound({element, 0});
            const bool isTaken = sameElement != names.end() && sameElement->first.first == element;
            names[key] = isTaken ? nextSerialName() : element;
            // The name is stored before the recursion and passed by reference; std::map keeps it
            // valid while deeper parts add names of their own.
            if (!PartsOf(part).empty())
                addEntry(names[key], part, drawing);
        }
        return names[key];
    }

    static QString loneStrokeName(const KanjiVgGroup& part, const KanjiVgLetter& drawing)
    {
        constexpr QStringView STROKE_TYPES = u"㇐㇑㇒㇔";
        constexpr QStringView LETTERS = u"一丨丿丶";
        // Only the first sign of the type is compared, so ㇑a passes for ㇑ and becomes 丨.
        const QString type = drawing.Strokes.at(part.Kakus.front() - 1).Type.left(1);
        const qsizetype index = part.Kakus.size() == 1 && !type.isEmpty() ? STROKE_TYPES.indexOf(type) : -1;
        return index < 0 ? QString() : LETTERS[index];
    }

    /// A name has at most three letters.
    QString nextSerialName() { return QString::number(++serial, 36); }

    using Key = std::pair<QString, std::size_t>;

    Step& step;
    std::map<Key, QString> names; ///< By letter and kaku count.
    // Written in base 36, so 35 is z and 36 is 10; three letters last up to 46655.
    int serial = 0;
};

} // namespace

QHash<QChar, QString> WriteKanjiStructure(Step& step, const QString& letters, const KanjiDictionary& dictionary)
{
    const QString folder = step.SourcePath(u"node_modules/@madcat/kanjivg/dist/orig/main"_s);
    const RadicalNames radicalNames(step);
    Drawings drawings;
    QHash<QChar, QString> radicals;
    QJsonArray chunkRows;
    QJsonArray radicalRows;
    for (const QChar kanji : letters) {
        const KanjiVgLetter& drawing = drawings[kanji] = ReadKanjiVg(folder, kanji);
        chunkRows << chunkEntry(step, kanji, drawing);

        const auto [name, englishName, kakus] = radicalNames.Of(kanji, drawing, dictionary[kanji].ClassicalRadical);
        // An empty list counts as included in any other, so it needs its own test.
        if (name.isEmpty() || englishName.isEmpty() || kakus.empty() ||
            !std::ranges::includes(drawing.Root.Kakus, kakus))
            step.Fail(kanji, u"its radical needs both names and kaku: see data/kanji/radicals.tsv"_s);
        radicals[kanji] = name;
        radicalRows << QJsonObject{{u"Letter"_s, QString(kanji)},
                                   {u"Bushu"_s, name},
                                   {u"BushuEn"_s, englishName},
                                   {u"KakuEntries"_s, kakuEntries(kakus)}};
    }

    step.WriteJson(u"Common/kanji_chunk"_s, {{u"LetterChunkEntries"_s, chunkRows}});
    step.WriteJson(u"Common/kanji_bushu"_s, {{u"LetterBushuEntries"_s, radicalRows}});
    step.WriteJson(u"Common/kanji_radical"_s, {{u"RadicalEntries"_s, ComponentTable(step, letters, drawings).Entries}});
    return radicals;
}

} // namespace content
