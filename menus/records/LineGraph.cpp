/*
 * Places counts on a small graph. GetViewYRange picks a vertical range in whole steps and the
 * values that get a grid line; DrawGraph then maps records and grid values through the same
 * heightOf, so that points and lines fit together.
 */
#include "menus/records/LineGraph.h"

#include <QVariantMap>

namespace {
constexpr double X_MARGIN_RATIO = 0.1;
constexpr int Y_SCALE_STEP = 50;
constexpr int Y_MARGIN = 10;
constexpr int Y_LIMIT = 10000;
constexpr int NUM_HORIZ_LINES = 4;

// Rounds down to a whole step within the limits: 130 gives 100, a negative value 0, and 10000
// gives 9950.
int stepBelow(int value)
{
    return std::clamp(value, 0, Y_LIMIT - 1) / Y_SCALE_STEP * Y_SCALE_STEP;
}
} // namespace

LineGraph::Scale LineGraph::GetViewYRange(int min, int max)
{
    const int low = stepBelow(min);
    const int high = stepBelow(max) + Y_SCALE_STEP;
    const int stepsBetween = (high - low) / Y_SCALE_STEP - 1;
    // For 120 to 310, low is 100 and high 350, with four steps between, so lines stand at 150,
    // 200, 250 and 300. The division rounds down: seven steps between still give a line at each.
    const int stride = std::max(stepsBetween / NUM_HORIZ_LINES, 1) * Y_SCALE_STEP;

    Scale scale{low - Y_MARGIN, high + Y_MARGIN, {}};
    for (int value = low + Y_SCALE_STEP; value < high; value += stride)
        scale.GridValues.append(value);
    return scale;
}

void LineGraph::DrawGraph(const QList<KanjiNumRecord>& records)
{
    points.clear();
    gridLines.clear();
    // minmax needs at least one record, and the pitch divides by the number of records less one.
    if (records.size() > 1) {
        const auto [least, most] = std::ranges::minmax(records, {}, &KanjiNumRecord::NumKanji);
        const Scale scale = GetViewYRange(least.NumKanji, most.NumKanji);
        const auto heightOf = [&scale](int value) { return double(value - scale.Low) / (scale.High - scale.Low); };
        const double pitch = (1 - 2 * X_MARGIN_RATIO) / double(records.size() - 1);

        for (const KanjiNumRecord& record : records) {
            // points.size() is still the index of the record being added: three records stand at
            // 0.1, 0.5 and 0.9.
            points.append(QVariantMap{{u"x"_s, X_MARGIN_RATIO + pitch * double(points.size())},
                                      {u"y"_s, heightOf(record.NumKanji)},
                                      {u"value"_s, record.NumKanji},
                                      {u"date"_s, record.Date.toString(u"M/d")}});
        }
        std::ranges::transform(scale.GridValues, std::back_inserter(gridLines), heightOf);
    }
    emit changed();
}
