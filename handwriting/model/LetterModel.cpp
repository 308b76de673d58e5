/*
 * Builds a `LetterModel` from a letter's JSON file and the stroke templates that its entries name.
 * `Load` first asks `Exists`, then reads the entries, rejects an unusable result, and last adds
 * chunks and radical from the kanji tables. The readers don't report errors: a missing or mistyped
 * JSON value becomes zero, false or an empty list, and `isUsable` catches the cases that later
 * code can't bear. Entries keep their order in the file, because other records refer to them by
 * index offset.
 */
#include "handwriting/model/LetterModel.h"

#include "core/kanji/BushuManager.h"
#include "core/kanji/KanjiKakuManager.h"
#include "core/settings/SettingManager.h"
#include "engine/Log.h"
#include "engine/storage/Resources.h"
#include "handwriting/model/StrokeClasses.h"

#include <QJsonArray>

namespace {

// Has no extension: `Exists` adds ".json" itself, while `LoadJson` takes the bare path.
QString letterPath(const QString& letter)
{
    return u"LetterPaths/"_s + letter;
}

Vec2 readPoint(const QJsonValue& value)
{
    // A missing point reads as 0, 0. For `Corner` that makes the whole model unusable.
    const QJsonObject point = value.toObject();
    return {static_cast<float>(point["x"_L1].toDouble()), static_cast<float>(point["y"_L1].toDouble())};
}

template <typename Read>
auto readList(const QJsonValue& list, Read read)
{
    const QJsonArray items = list.toArray();
    // The element type is whatever `read` returns, so one helper serves points, targets and
    // entries alike.
    std::vector<decltype(read(QJsonValue()))> values;
    values.reserve(items.size());
    for (const QJsonValue item : items)
        values.push_back(read(item));
    return values;
}

AlignmentTarget readAlignmentTarget(const QJsonValue& target)
{
    return {target[u"StrokeOffset"].toInt(), target[u"Start"].toBool(), target[u"Middle"].toBool(),
            target[u"End"].toBool()};
}

// The first reference of the type wins. Any `Ref` other than "tail", a missing one included, means
// the head.
std::optional<RefStroke> findRef(const QJsonArray& references, QStringView type)
{
    for (const QJsonValue reference : references) {
        if (reference[u"Type"].toString() == type) {
            const bool isTail = reference[u"Ref"].toString() == u"tail";
            return RefStroke{reference[u"StrokeOffset"].toInt(), isTail ? StrokeEnd::Tail : StrokeEnd::Head};
        }
    }
    return std::nullopt;
}

std::optional<RefSpan> readRefSpan(const QJsonValue& references)
{
    const std::optional<RefStroke> start = findRef(references.toArray(), u"start");
    const std::optional<RefStroke> end = findRef(references.toArray(), u"end");
    // A span needs both ends; with one of them missing there is no span at all.
    return start && end ? std::optional(RefSpan{*start, *end}) : std::nullopt;
}

StrokePathEntry readEntry(const QJsonValue& entry)
{
    const QString name = entry[u"Name"].toString();
    // The template is read anew for each entry, also when two entries share a name. Without a
    // `Center` list it gets no points and fails `isUsable`.
    const QJsonObject strokeTemplate = Resources::LoadJson(u"LetterPaths/Strokes/"_s + name);
    return {
        .Name = name,
        .Template = {readList(strokeTemplate[u"Center"], readPoint), readList(strokeTemplate[u"Contour"], readPoint)},
        .Offset = readPoint(entry[u"Offset"]),
        .Scale = readPoint(entry[u"Scale"]),
        .Rotation = static_cast<float>(entry[u"Rotation"].toDouble()),
        .AlignTo = readList(entry[u"AlignTo"], readAlignmentTarget),
        .LenRef = readRefSpan(entry[u"LenRef"]),
        .StartBorder = readRefSpan(entry[u"StartBorder"]),
        .EndBorder = readRefSpan(entry[u"EndBorder"]),
        .IsConnectedToPrev = entry[u"IsConnectedToPrev"].toBool(),
        .CanBeConnectedToPrev = entry[u"CanBeConnectedToPrev"].toBool(),
        .IsSkippable = entry[u"IsSkippable"].toBool()};
}

bool isUsable(const LetterModel& model)
{
    // The direction of a stroke is taken between points four steps apart, so a shorter centre line
    // would be read out of bounds.
    const auto isLongEnough = [](const StrokePathEntry& entry) {
        return entry.Template.Center.size() >= MIN_CENTER_POINTS;
    };
    // The test for entries is needed on its own, since `all_of` holds for an empty list.
    return model.Corner.x != 0 && model.Corner.y != 0 && !model.StrokeEntries.empty() &&
           std::ranges::all_of(model.StrokeEntries, isLongEnough);
}

void addComponents(LetterModel& model)
{
    const KanjiKakuManager& kakus = KanjiKakuManager::Instance();
    const int kakuCount = kakus.GetKakuCount(model.Letter);
    // Kaku numbers start at 1 and the vector at 0, so the chunk of kaku 3 lands at index 2. A
    // count of 0 leaves the vector empty.
    for (int kakuNo = 1; kakuNo <= kakuCount; ++kakuNo)
        model.ChunkOfKaku.push_back(kakus.GetChunkNo(model.Letter, kakuNo));
    // Tools that judge writing have no player, and so no language: they get the Japanese name.
    const Language language = SettingManager::Exists() ? SettingManager::Instance().GetCurrentLanguage() : Language::Jp;
    // A letter without a radical entry keeps `Radical` empty.
    if (const LetterBushuEntry* bushu = BushuManager::Instance().GetBushu(model.Letter))
        model.Radical = {bushu->NameIn(language), {bushu->KakuGroup.begin(), bushu->KakuGroup.end()}};
}

} // namespace

bool LetterModel::Exists(const QString& letter)
{
    // The size counts UTF-16 units, so a character that needs a surrogate pair is refused. It is
    // tested first because `front` needs a non-empty string. `isLetter` keeps separators and dots
    // out of the path built from the letter.
    return letter.size() == 1 && letter.front().isLetter() && Resources::Exists(letterPath(letter) + u".json"_s);
}

std::optional<LetterModel> LetterModel::Load(const QString& letter)
{
    if (!Exists(letter)) {
        // A refused string can have any length, so the log gets just its start.
        constexpr int MAX_LOGGED_LENGTH = 20;
        Log::Warning(u"No letter model for: "_s + letter.left(MAX_LOGGED_LENGTH));
        return std::nullopt;
    }
    const QJsonObject file = Resources::LoadJson(letterPath(letter));
    LetterModel model{letter, readPoint(file[u"Corner"]), readList(file[u"StrokeEntries"], readEntry)};
    // Must come before the components are added, so that a rejected model costs no table lookups.
    if (!isUsable(model)) {
        Log::Error(u"Unusable letter model: "_s + letter);
        return std::nullopt;
    }
    addComponents(model);
    return model;
}
