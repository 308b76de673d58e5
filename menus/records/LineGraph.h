/// A small line graph of counts by day. It places its points and grid lines as fractions of the drawing area, y up.
#pragma once

#include "core/records/KanjiNumRecord.h"
#include "engine/look/Theme.h"
#include "engine/scene/SceneObject.h"

#include <QColor>

class LineGraph : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LineGraphLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QColor GraphColor MEMBER graphColor CONSTANT)
    Q_PROPERTY(QVariantList Points MEMBER points NOTIFY changed)
    Q_PROPERTY(QVariantList GridLines MEMBER gridLines NOTIFY changed)

public:
    static constexpr QColor GREEN = Theme::green;
    static constexpr QColor BLUE = Theme::blue;

    struct Scale {
        int Low;
        int High;
        QList<int> GridValues;
    };

    LineGraph(QColor color, QObject* parent) : SceneObject(parent), graphColor(color) {}

    /// Oldest first. Fewer than two records draw nothing.
    void DrawGraph(const QList<KanjiNumRecord>& records);
    /// Whole steps around the values, with a margin.
    static Scale GetViewYRange(int min, int max);

private:
    QColor graphColor;
    QVariantList points;
    QVariantList gridLines;
};
