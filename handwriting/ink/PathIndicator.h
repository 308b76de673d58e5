/// One model segment shown as a line: as a hint that fades in and out, as an emphasis, or being written.
#pragma once

#include "engine/draw/Graphic.h"
#include "handwriting/ink/ModelBrush.h"
#include "handwriting/ink/ModelLine.h"

#include <optional>

class PathIndicator : public Graphic {
public:
    static constexpr int DEFAULT_COLOR_ID = 0;

    /// The theme's colours of hints and parts. An id outside them gives vermilion.
    static Rgba PaletteColor(int colorId);

    /// With a `strokeWidth` of 2 the line is as wide as ink.
    PathIndicator(Graphic* parent, ModelLine line, Rgba color, float strokeWidth, int order);

    /// Unless permanent or immediate, the line goes again by itself. An immediate line is at once `immediateWidth`
    /// of its width.
    void ShowPath(bool isPermanent, bool isImmediate, float immediateWidth = 0.7f);
    void HidePath();
    void EmphasizePath();
    void DeEmphasizePath();
    /// Writes the line from head to tail; it then stays.
    void TracePath(float speed, Handler onTraced, std::function<void(float share)> onProgress = {});

    void SetColor(Rgba newColor);
    void SetOrder(int newOrder);
    /// The line is laid as the default pen's brush writes it, pressed at its head and ending as the model's segment
    /// does, or swelling as a drop, rather than at the model's even width.
    void LayAsBrush(const ModelBrush& shape);
    /// `next` shows the segment that carries on from this one: this draws both as one line, turning or flicking out
    /// into it as the brush's ink does, with this one's look.
    void ContinueWith(PathIndicator* next);

private:
    struct Look {
        float Width = 0;
        float Opacity = 0;
    };

    void Draw(Drawing& drawing) const override;
    /// The line as far as it is traced, in the brush's widths when it has one.
    RibbonPath shaped() const;
    void fadeTo(Look end, float seconds, Handler onEnd = {});

    struct Brush {
        BrushShape::Pressure Pressure;
        Vec2 HeadSlant;
        ModelBrush Shape;
    };

    ModelLine line;
    std::optional<Brush> brush;
    Rgba color;
    float strokeWidth;
    int order;
    Look look;
    float tracedShare = 1;
    std::vector<QPointer<PathIndicator>> continuations;
    /// The segment that draws this one's line, if any.
    QPointer<PathIndicator> continued;
};
