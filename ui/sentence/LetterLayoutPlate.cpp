#include "ui/sentence/LetterLayoutPlate.h"

#include "core/kanji/YomiganaManager.h"
#include "engine/Log.h"
#include "engine/look/Theme.h"

#include <QMap>

#include <ranges>

namespace {

const QString CLOSE_TRANSLATION = u"CloseTranslationIfNotClosed"_s;
constexpr float MAX_FILL = SentenceGrid::MAX_FILL;
/// From a cell's centre down to its underline, in cell heights.
constexpr qreal UNDERLINE_DROP = 0.6;

/// Makes a puzzle a true cross, with room for the arrows between its letters.
void spreadAsCross(QList<CellPlace>& places, const QList<GridCell>& cells, const GridCell& centre)
{
    constexpr float ARM_LENGTH = 1.6f;
    const float size = places.first().Size;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const Vec2 steps{static_cast<float>(cells[i].Column - centre.Column),
                         static_cast<float>(centre.Line - cells[i].Line)};
        places[i] = {steps * size * ARM_LENGTH, size, size * ARM_LENGTH};
    }
}

constexpr qreal FILL = 0.92;

/// Centres what is visible of the sentence in the region, the theme's gap from its top and `footMargin` (the gap too,
/// where none is given) from its foot, and scales it to fill that. A blank, enlarged with its reading for a moment,
/// keeps the gap from the top too, and may reach into the foot's but stays inside the region. A reading question's
/// blanks are never enlarged: with `blanksGrow` false they take no more room than a letter.
void fit(QList<CellPlace>& places, const QList<GridCell>& cells, QSizeF region, float maxZoom, bool blanksGrow,
         std::optional<qreal> footMargin)
{
    // Above its letter, as `Yomigana` sets it.
    constexpr float YOMIGANA_HEIGHT = 0.62f;
    // y up.
    QRectF box;
    QRectF reach;
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (cells[i].Letter.trimmed().isEmpty())
            continue;
        const auto [centre, size, pitch] = places[i];
        const float height = size * (cells[i].HasReading() ? 1 + YOMIGANA_HEIGHT : 1);
        box |= QRectF(centre.x - pitch / 2, centre.y - size / 2, pitch, height);
        if (!blanksGrow || cells[i].Kind != Markup::Kind::Blank)
            continue;
        // As the blank draws itself and its reading, grown about its centre.
        constexpr float grown = SentenceGrid::ENLARGED_BLANK;
        const float reading =
            cells[i].HasReading() ? LayoutLetterWithYomigana::READING_DROP + SentenceGrid::READING_LETTER_SHARE : 0;
        const float width = std::max(pitch, grown * size);
        reach |= QRectF(centre.x - width / 2, centre.y - grown * size / 2, width, grown * size * (1 + reading));
    }
    if (box.isEmpty())
        return;
    // y up: as high as an enlarged blank's reading reaches.
    const qreal grownTop = reach.isEmpty() ? box.bottom() : std::max(box.bottom(), reach.bottom());
    reach |= box;
    const qreal margin = region.height() > 4 * Theme::gap ? Theme::gap : (1 - FILL) / 2 * region.height();
    const qreal foot = std::min(margin, footMargin.value_or(margin));
    // y up: the band between the margins is lower than the region's middle by half of what the foot gives up.
    const qreal lowered = (margin - foot) / 2;
    const QPointF middle = box.center();
    const qreal reachFromMiddle = std::max(reach.bottom() - middle.y(), middle.y() - reach.top());
    // An enlarged blank's reading keeps the margin from the region's top as well, the sentence moving down for it
    // where the room under the letters allows, so that the blank need not move down over the line under it.
    const qreal height = region.height();
    const auto zoom = static_cast<float>(
        std::min({static_cast<qreal>(maxZoom), FILL * region.width() / reach.width(),
                  (height - margin - foot) / box.height(), (height / 2 - lowered) / reachFromMiddle,
                  (height - margin - foot) / (grownTop - box.top()), (height - margin) / (grownTop - reach.top())}));
    const qreal reachedAbove = (grownTop - middle.y()) * zoom - lowered - (height / 2 - margin);
    const Vec2 shift{static_cast<float>(middle.x()), static_cast<float>(middle.y())};
    const Vec2 down{0, static_cast<float>(lowered + std::max(0.0, reachedAbove))};
    for (CellPlace& place : places)
        place = {(place.Center - shift) * zoom - down, place.Size * zoom, place.Pitch * zoom};
}

/// Where a reading may spread above its kanji.
struct ReadingBand {
    float Width = 0;
    /// Of the band's centre from the kanji's, where one neighbour leaves more room than the other.
    float Shift = 0;
};

/// The bands of the readings over these places, whose letters are counted by `lengthOf`; cells without one get
/// none, nor do the blanks of a reading question, whose slot keeps to them. With `joinsRuns` the readings of kanji
/// side by side are set together over the word they make, at their letters' own size. A reading is centred over its
/// word and reaches over the kana beside it as far as `SentenceGrid::Place` left it room to: never over a kanji, a
/// blank or a space, nor past the line's head or `left` and `right` (x as the places have it), and clear of the
/// readings of the words beside it. Only where that room is too small do its letters shrink.
QList<ReadingBand> readingBands(const QList<CellPlace>& places, const QList<GridCell>& cells,
                                const std::function<qsizetype(qsizetype)>& lengthOf, float left, float right,
                                bool joinsRuns, bool readingsAsked)
{
    const auto sizeOf = [&](qsizetype i) { return std::min(places[i].Size, MAX_FILL * places[i].Pitch); };
    const auto onLine = [&](qsizetype i, qsizetype j) {
        return j >= 0 && j < cells.size() && cells[j].Line == cells[i].Line;
    };
    const auto isBlank = [&](qsizetype i) { return cells[i].Kind == Markup::Kind::Blank; };
    const auto hasReading = [&](qsizetype i) {
        return cells[i].HasReading() && !(readingsAsked && isBlank(i)) && lengthOf(i) > 0;
    };
    const auto naturalWidth = [&](qsizetype i) {
        return static_cast<float>(lengthOf(i)) * LayoutLetterWithYomigana::ReadingLetterSize(sizeOf(i), 1e6f, 1);
    };
    const auto leftOf = [&](qsizetype i) { return places[i].Center.x - places[i].Pitch / 2; };
    const auto rightOf = [&](qsizetype i) { return places[i].Center.x + places[i].Pitch / 2; };
    const auto joins = [&](qsizetype i) { return joinsRuns && !isBlank(i) && hasReading(i); };
    // How far the reading of the word that ends at `edge` may reach towards the cell at `j`, which lies on the
    // side `side` of it (-1 before, 1 after): `beyond` where the word ends its line.
    const auto limit = [&](qsizetype word, qsizetype j, float edge, float side, float beyond) {
        if (!onLine(word, j))
            return beyond;
        const float near = side < 0 ? rightOf(j) : leftOf(j);
        if (hasReading(j)) {
            const float room = SentenceGrid::MarginRoom(places[j].Pitch, sizeOf(j), naturalWidth(j));
            if (room >= 0)
                return near + side * room;
            return (near + edge) / 2 - side * SentenceGrid::READING_CLEARANCE * places[j].Size / 2;
        }
        if (!cells[j].LendsRoomToReadings())
            return near;
        // The reading on the kana's other side, and how much wider than its word it is.
        const auto step = static_cast<qsizetype>(side);
        const auto readsAt = [&](qsizetype i) { return onLine(j, i) && hasReading(i); };
        const auto joinsAt = [&](qsizetype i) { return onLine(j, i) && joins(i); };
        const auto overrunOf = [&](qsizetype i) { return naturalWidth(i) - places[i].Pitch; };
        const float need = SentenceGrid::WordOverrun(j + step, step, readsAt, joinsAt, overrunOf);
        return near + side * SentenceGrid::OverhangRoom(places[j].Pitch, places[j].Size, readsAt(j + step), need);
    };
    QList<ReadingBand> bands(places.size());
    for (qsizetype first = 0; first < places.size();) {
        if (!hasReading(first)) {
            ++first;
            continue;
        }
        qsizetype last = first;
        while (joins(first) && onLine(first, last + 1) && joins(last + 1))
            ++last;
        const float start = leftOf(first);
        const float end = rightOf(last);
        const float from = std::max(left, limit(first, first - 1, start, -1, start));
        const float to = std::min(right, limit(last, last + 1, end, 1, right));
        float total = 0;
        for (qsizetype i = first; i <= last; ++i)
            total += naturalWidth(i);
        const float room = std::max(0.0f, to - from);
        const float scale = total > room && total > 0 ? room / total : 1;
        float x = std::clamp((start + end - scale * total) / 2, from, std::max(from, to - scale * total));
        for (qsizetype i = first; i <= last; ++i) {
            const float width = scale * naturalWidth(i);
            bands[i] = {width, x + width / 2 - places[i].Center.x};
            x += width;
        }
        first = last + 1;
    }
    return bands;
}

/// The smallest reading over these places, as its letters are drawn, or none.
std::optional<float> smallestReading(const QList<CellPlace>& places, const QList<GridCell>& cells, float halfWidth,
                                     bool joinsRuns, bool readingsAsked)
{
    const auto lengthOf = [&](qsizetype i) { return cells[i].ReadingLength(); };
    const QList<ReadingBand> bands =
        readingBands(places, cells, lengthOf, -halfWidth, halfWidth, joinsRuns, readingsAsked);
    std::optional<float> smallest;
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (bands[i].Width <= 0)
            continue;
        const float size = std::min(places[i].Size, MAX_FILL * places[i].Pitch);
        const float drawn = LayoutLetterWithYomigana::READING_GLYPH_SHARE *
                            LayoutLetterWithYomigana::ReadingLetterSize(size, bands[i].Width, lengthOf(i));
        smallest = std::min(smallest.value_or(drawn), drawn);
    }
    return smallest;
}

/// The game's analyser tells where a sentence's phrases begin, so that its lines break between them.
Markup::Phrasing phrasing()
{
    if (!YomiganaManager::Exists())
        return {};
    return [](const QString& letters, const QStringList& readings) {
        return YomiganaManager::Instance().FindPhrases(letters, readings);
    };
}

} // namespace

void LetterLayoutPlate::Setup(const QList<QuestionEntry>& entries, QColor letters, QColor plate, LayoutType layout)
{
    questionEntries = entries;
    layoutType = layout;
    currentEntryNo = CurrentMyBlankIndex = CurrentOpBlankIndex = 0;
    Set(letterColor, letters);
    Set(plateColor, plate);
    showNextQuestionEntry();
}

void LetterLayoutPlate::showNextQuestionEntry()
{
    HideTranslation();
    underlineStart = underlineEnd = 0;
    cells->DestroyAll();
    currentEntryNo = currentEntryNo < questionEntries.size() ? currentEntryNo + 1 : 1;

    const QuestionEntry entry = GetCurrentEntry();
    isCornerCut = false;
    grid = layOutLines(entry.ConvertedQuestionString);
    if (!cornerKeptClear.isEmpty() && reachesCornerKeptClear(grid)) {
        isCornerCut = true;
        grid = layOutLines(entry.ConvertedQuestionString);
    }
    if (grid.IsCutShort())
        Log::Error(u"Too many lines:"_s + entry.ConvertedQuestionString);
    createCells(entry);
    if (entry.IsYomi)
        hideReadingsOfBlanks();
    placeCells();
}

SentenceGrid LetterLayoutPlate::layOutLines(const QString& markup) const
{
    const Markup::Phrasing phrases = phrasing();
    SentenceGrid chosen = chooseLines(markup, phrases);
    // A poem has more phrases than a plate has lines, and no even share of them over those lines keeps every word
    // whole, or does not fit them at all. It takes a line or two more, as long as its letters stay no smaller than
    // small text.
    constexpr int MOST_LINES = 5;
    if (layoutType == LayoutType::SYNMETRIC || !(chosen.SplitsAWord() || chosen.IsCutShort()) ||
        numMaxLines != SentenceGrid::NUM_MAX_LINES)
        return chosen;
    const QSizeF region = letterRegionSize();
    for (int lines = numMaxLines + 1; lines <= MOST_LINES; ++lines) {
        SentenceGrid candidate(markup, layoutType, lines, lines, phrases);
        if (candidate.SplitsAWord() || candidate.IsCutShort())
            continue;
        if (region.isEmpty())
            return candidate;
        QList<CellPlace> places = candidate.Place(region, GetCurrentEntry().IsYomi);
        if (zoomLimit)
            fit(places, candidate.Cells(), region, *zoomLimit, !GetCurrentEntry().IsYomi, footMargin);
        const float smallest = std::ranges::min(places | std::views::transform([](const CellPlace& place) {
                                                    return std::min(place.Size, MAX_FILL * place.Pitch);
                                                }));
        if (smallest >= static_cast<float>(Theme::textSmall))
            return candidate;
    }
    return chosen;
}

namespace {

/// Whether each line of the grid holds a fair share of its letters, as lines broken to fit more lines must.
bool isEven(const SentenceGrid& grid)
{
    constexpr float SHORTEST_SHARE = 0.6f;
    QList<int> lengths(grid.NumLines());
    for (const GridCell& cell : grid.Cells())
        ++lengths[cell.Line];
    return grid.NumLines() < 2 || static_cast<float>(std::ranges::min(lengths)) >=
                                      SHORTEST_SHARE * static_cast<float>(std::ranges::max(lengths));
}

} // namespace

SentenceGrid LetterLayoutPlate::chooseLines(const QString& markup, const Markup::Phrasing& phrases) const
{
    // Another line must pay for itself in larger letters, or the sentence stays on fewer.
    constexpr float WORTH_A_LINE = 1.04f;
    SentenceGrid chosen(markup, layoutType, numMaxLines);
    const QSizeF region = letterRegionSize();
    // A puzzle's cross keeps its lines.
    if (layoutType == LayoutType::SYNMETRIC || chosen.IsCutShort() || chosen.Cells().isEmpty())
        return chosen;
    // A line more is not worth a word split in two, and a split word is worth a line more.
    const auto isBetter = [](const SentenceGrid& candidate, const SentenceGrid& than) {
        return !candidate.SplitsAWord() && than.SplitsAWord();
    };
    // A plate that does not zoom keeps its letters' size, but spreads them evenly over its lines,
    // so that no last letter is left alone on a line of its own.
    if (!zoomLimit || region.isEmpty()) {
        chosen = SentenceGrid(markup, layoutType, numMaxLines, chosen.NumLines(), phrases);
        if (chosen.NumLines() < numMaxLines && chosen.SplitsAWord()) {
            SentenceGrid more(markup, layoutType, numMaxLines, chosen.NumLines() + 1, phrases);
            if (isBetter(more, chosen))
                chosen = more;
        }
        return chosen;
    }
    // A plate that scales its sentence to fit sets it at the largest size its room allows: from as few lines as the
    // markup's line tags leave it, each as long as the plate's width may take, to as many as the plate has, the lines
    // balanced only once their number is chosen. Readings under small text are worth a line more as well, where that
    // lifts them.
    float chosenSize = 0;
    std::optional<float> chosenReading;
    const auto fewest = static_cast<int>(Markup::BreakIntoLines(markup, static_cast<int>(markup.size())).size());
    for (int lines = std::min(fewest, chosen.NumLines()); lines <= numMaxLines; ++lines) {
        SentenceGrid candidate(markup, layoutType, numMaxLines, lines, phrases,
                               SentenceGrid::LettersToFit(markup, layoutType, lines));
        QList<CellPlace> places = candidate.Place(region, GetCurrentEntry().IsYomi);
        if (places.isEmpty())
            continue;
        fit(places, candidate.Cells(), region, *zoomLimit, !GetCurrentEntry().IsYomi, footMargin);
        const float size = std::ranges::min(places, {}, &CellPlace::Size).Size;
        const std::optional<float> reading =
            smallestReading(places, candidate.Cells(), static_cast<float>(region.width() / 2) - Theme::gap,
                            layoutType != LayoutType::ENGLISH, GetCurrentEntry().IsYomi);
        const bool liftsReadings = chosenReading && *chosenReading < static_cast<float>(Theme::textSmall) &&
                                   reading.value_or(0) > WORTH_A_LINE * *chosenReading;
        // Nor when it leaves a stub: the sentence that fits one line and would break as "さいは / 投げられた。" stays
        // whole.
        const bool isLarger =
            (size > WORTH_A_LINE * chosenSize || liftsReadings) && !isBetter(chosen, candidate) && isEven(candidate);
        if (chosenSize == 0 || isLarger || isBetter(candidate, chosen)) {
            chosen = candidate;
            chosenSize = size;
            chosenReading = reading;
        }
    }
    return chosen;
}

QRectF LetterLayoutPlate::letterRegionRect() const
{
    QRectF region(letterRegion.x() * plateSize.width(), letterRegion.y() * plateSize.height(),
                  letterRegion.width() * plateSize.width(), letterRegion.height() * plateSize.height());
    if (isCornerCut)
        region.setBottom(std::min(region.bottom(), cornerKeptClear.top() * plateSize.height()));
    return region;
}

QList<CellPlace> LetterLayoutPlate::placesOf(const SentenceGrid& candidate) const
{
    const QSizeF region = letterRegionSize();
    const QList<GridCell>& gridCells = candidate.Cells();
    const bool readingsAsked = GetCurrentEntry().IsYomi;
    QList<CellPlace> places = candidate.Place(region, readingsAsked);
    if (zoomLimit) {
        if (QuestionBlank* blank = QuestionBlanks().value(0); blank && blank->IsPuzzleCentre() && &candidate == &grid)
            spreadAsCross(places, gridCells, gridCells[LayoutElements().indexOf(blank)]);
        fit(places, gridCells, region, *zoomLimit, !readingsAsked, footMargin);
    }
    if (flushLeft) {
        float left = 0;
        for (qsizetype i = 0; i < places.size(); ++i)
            if (!gridCells[i].Letter.trimmed().isEmpty())
                left = std::min(left, places[i].Center.x - places[i].Pitch / 2);
        const auto shift = static_cast<float>(-FILL * region.width() / 2) - left;
        for (CellPlace& place : places)
            place.Center.x += std::min(0.0f, shift);
    }
    return places;
}

bool LetterLayoutPlate::reachesCornerKeptClear(const SentenceGrid& candidate) const
{
    const QRectF corner(cornerKeptClear.x() * plateSize.width(), cornerKeptClear.y() * plateSize.height(),
                        cornerKeptClear.width() * plateSize.width(), cornerKeptClear.height() * plateSize.height());
    const QPointF middle = letterRegionRect().center();
    const QList<CellPlace> places = placesOf(candidate);
    for (qsizetype i = 0; i < places.size(); ++i) {
        const GridCell& cell = candidate.Cells()[i];
        if (cell.Letter.trimmed().isEmpty())
            continue;
        // A blank as large as it grows for a moment.
        const float grown = cell.Kind == Markup::Kind::Blank ? SentenceGrid::ENLARGED_BLANK : 1;
        const float width = std::max(places[i].Pitch, grown * places[i].Size);
        const QPointF centre = middle + QPointF(places[i].Center.x, -places[i].Center.y);
        if (QRectF(centre - QPointF(width, grown * places[i].Size) / 2, QSizeF(width, grown * places[i].Size))
                .intersects(corner))
            return true;
    }
    return false;
}

void LetterLayoutPlate::createCells(const QuestionEntry& entry)
{
    for (const GridCell& cell : grid.Cells()) {
        switch (cell.Kind) {
        case Markup::Kind::Shown: cells->Add(new LayoutPlateElement(*this, cell, letterColor)); break;
        case Markup::Kind::Furigana: cells->Add(new LayoutLetterWithYomigana(*this, cell, letterColor)); break;
        case Markup::Kind::Blank: cells->Add(new QuestionBlank(*this, cell, letterColor, entry.IsYomi)); break;
        }
    }
    // A cell with nothing to tell takes no taps, until a blank is to be written and so can be enlarged.
    for (LayoutPlateElement* element : LayoutElements())
        element->SetInteractable(element->OnClickedHandler && element->HasTranslation());
}

void LetterLayoutPlate::hideReadingsOfBlanks()
{
    // The answer's slot stands where the readings would.
    for (QuestionBlank* blank : QuestionBlanks()) {
        blank->YomiganaDisplay.clear();
        blank->UpdateYomigana();
    }
}

void LetterLayoutPlate::Resize(QSizeF size)
{
    if (!size.isEmpty() && std::exchange(plateSize, size) != size)
        placeCells();
}

void LetterLayoutPlate::SetLetterRegion(const QRectF& fractions, std::optional<float> maxZoom,
                                        std::optional<qreal> footAir)
{
    letterRegion = fractions;
    zoomLimit = maxZoom;
    footMargin = footAir;
    placeCells();
}

void LetterLayoutPlate::placeCells()
{
    const QRectF region = letterRegionRect();
    const QList<GridCell>& gridCells = grid.Cells();
    const QList<LayoutPlateElement*> elements = LayoutElements();
    const bool readingsAsked = GetCurrentEntry().IsYomi;
    const QList<CellPlace> places = placesOf(grid);

    // Readings stay clear of each other, and of the plate's edge.
    const auto lengthOf = [&](qsizetype i) {
        const auto* kanji = qobject_cast<const LayoutLetterWithYomigana*>(elements[i]);
        return kanji ? kanji->YomiganaDisplay.size() : 0;
    };
    const auto gap = static_cast<float>(Theme::gap);
    const QList<ReadingBand> bands =
        readingBands(places, gridCells, lengthOf, static_cast<float>(-region.center().x()) + gap,
                     static_cast<float>(plateSize.width() - region.center().x()) - gap,
                     layoutType != LayoutType::ENGLISH, readingsAsked);
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const CellPlace& place = places[i];
        const float size = std::min(place.Size, MAX_FILL * place.Pitch);
        const QPointF centre = region.center() + QPointF(place.Center.x, -place.Center.y);
        elements[i]->SetRect({centre - QPointF(size, size) / 2, QSizeF(size, size)});
        if (auto* kanji = qobject_cast<LayoutLetterWithYomigana*>(elements[i]))
            kanji->SetYomiganaBand(bands[i].Width, bands[i].Shift);
    }
    // What the lines draw, each letter with its reading: an enlarged blank moves down over none of them.
    QList<QRectF> drawn;
    for (const LayoutPlateElement* element : elements) {
        const auto* kanji = qobject_cast<const LayoutLetterWithYomigana*>(element);
        drawn << (element->GetLetter().trimmed().isEmpty() ? QRectF()
                  : kanji                                  ? element->Rect() | kanji->ReadingRect()
                                                           : element->Rect());
    }
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const QPointF centre = elements[i]->Rect().center();
        const auto size = static_cast<float>(elements[i]->Rect().width());
        // An enlarged blank grows about its centre, and so does its reading, which yet keeps the theme's gap from
        // the plate's top: the blank moves down as far as that takes, as long as its foot keeps the gap too and
        // stays clear of the letters and readings under it.
        if (auto* blank = qobject_cast<QuestionBlank*>(elements[i])) {
            const qreal grown = QuestionBlank::SCALED_UP_SIZE;
            const qreal reading = blank->YomiganaDisplay.trimmed().isEmpty() || readingsAsked
                                      ? 0
                                      : LayoutLetterWithYomigana::READING_DROP * size + blank->YomiganaLetterSize();
            const qreal top = centre.y() - grown * (size / 2.0 + reading);
            const qreal foot = centre.y() + grown * size / 2.0;
            const qreal down = std::max(0.0, gap - top);
            qreal room = std::max(0.0, plateSize.height() - gap - foot);
            const qreal halfWidth = grown * std::max<qreal>(size, blank->ReadingRect().width()) / 2;
            for (qsizetype j = 0; j < elements.size(); ++j) {
                const QRectF& other = drawn[j];
                if (j != i && !other.isEmpty() && elements[j]->YIndex > blank->YIndex &&
                    other.left() < centre.x() + halfWidth && other.right() > centre.x() - halfWidth)
                    room = std::clamp(other.top() - foot, 0.0, room);
            }
            blank->SetScaledUpShift(static_cast<float>(std::min(down, room)));
        }
    }
    // A reading question's slot spans its word's blanks, one for each line the word stands on.
    const QList<QuestionBlank*> blanks = QuestionBlanks();
    for (qsizetype i = 0; i < blanks.size(); ++i) {
        const bool opens = readingsAsked && (i == 0 || blanks[i - 1]->YIndex != blanks[i]->YIndex);
        qsizetype last = i;
        while (opens && last + 1 < blanks.size() && blanks[last + 1]->YIndex == blanks[i]->YIndex)
            ++last;
        const QRectF span = blanks[i]->Rect() | blanks[last]->Rect();
        blanks[i]->SetSlotWidth(opens ? static_cast<float>(span.width()) : 0);
    }
    emit laidOut();
    emit underlinesChanged();
}

void LetterLayoutPlate::showAllQuestionPlateElements()
{
    for (LayoutPlateElement* element : LayoutElements())
        element->FadeIn();
}

void LetterLayoutPlate::hideAllQuestionPlateElements()
{
    for (LayoutPlateElement* element : LayoutElements())
        element->FadeOut();
}

void LetterLayoutPlate::SetLetterColor(const QString& letter, QColor color)
{
    // A kanji may stand in the markup without a reading, as a plain letter.
    for (LayoutPlateElement* cell : LayoutElements()) {
        if (cell->GetLetter() == letter)
            cell->SetColor(color);
    }
}

int LetterLayoutPlate::blankIndexOf(PlayerType player) const
{
    return player == PlayerType::Opponent ? CurrentOpBlankIndex : CurrentMyBlankIndex;
}

QString LetterLayoutPlate::GetAllBlankKanji() const
{
    QString kanji;
    for (const QuestionBlank* blank : QuestionBlanks())
        kanji += blank->Kanji;
    return kanji;
}

QString LetterLayoutPlate::GetCurrentBlankKanji(PlayerType player) const
{
    const QuestionBlank* blank = QuestionBlanks().value(blankIndexOf(player));
    return blank ? blank->Kanji : QString();
}

bool LetterLayoutPlate::IsCurrentBlankTheLast(PlayerType player) const
{
    return questionEntries.value(0).IsYomi || blankIndexOf(player) + 1 >= QuestionBlanks().size();
}

void LetterLayoutPlate::ProceedToNextBlank(PlayerType player)
{
    if (IsCurrentBlankTheLast(player))
        return;
    if (player == PlayerType::Opponent)
        ++CurrentOpBlankIndex;
    else
        QuestionBlanks().at(++CurrentMyBlankIndex)->StartEmphasizing();
}

void LetterLayoutPlate::DeEmphasizeMyCurrentBlank()
{
    if (QuestionBlank* blank = QuestionBlanks().value(CurrentMyBlankIndex))
        blank->StopEmphasizing();
}

void LetterLayoutPlate::ShowTranslation(const QString& translation, int startSerialNo, int endSerialNo)
{
    translationFrame->Show(translation);
    underlineStart = startSerialNo;
    underlineEnd = endSerialNo;
    emit underlinesChanged();
    CancelInvoke(CLOSE_TRANSLATION);
    Invoke(CLOSE_TRANSLATION, TRANSLATION_FRAME_DISPLAY_TIME, [this] { translationFrame->Hide(); });
    onTranslationShown();
}

void LetterLayoutPlate::ShowSentenceTranslation()
{
    ShowTranslation(GetCurrentEntry().En, 1, std::numeric_limits<int>::max());
}

void LetterLayoutPlate::HideTranslation()
{
    if (!IsInvoking(CLOSE_TRANSLATION))
        return;
    CancelInvoke(CLOSE_TRANSLATION);
    translationFrame->Hide();
}

QVariantList LetterLayoutPlate::PermanentUnderlines() const
{
    const QList<QuestionBlank*> blanks = QuestionBlanks();
    if (blanks.isEmpty() || !GetCurrentEntry().IsYomi)
        return {};
    return underline(blanks.first()->SerialNo, blanks.last()->SerialNo);
}

QVariantList LetterLayoutPlate::underline(int startSerialNo, int endSerialNo) const
{
    QMap<int, QRectF> lines;
    for (const LayoutPlateElement* element : LayoutElements()) {
        if (startSerialNo <= element->SerialNo && element->SerialNo <= endSerialNo)
            lines[element->YIndex] |= element->Rect();
    }
    QVariantList segments;
    for (const QRectF& line : std::as_const(lines))
        segments << QRectF(line.x(), line.center().y() + UNDERLINE_DROP * line.height(), line.width(), 0);
    return segments;
}
