/// A line that writes itself, in one colour with a clean edge: the way a kaku is written, shown after a miss or as a
/// hint. It grows as it is told where its head is, and once finished it stays a moment and fades.
#pragma once

#include "engine/draw/Graphic.h"
#include "handwriting/ink/BrushShape.h"

#include <optional>

class TraceLine : public Graphic {
public:
    /// A guide drawn at `order`: over the ink as a mark, or under it with the hints of the model's shape.
    TraceLine(Graphic* parent, Rgba color, int order);

    /// `width` is that of ink at this point.
    void ExtendTo(Vec2 position, float width);
    /// The line goes on as a hook from where it is now, which it flicks out of as the ink does.
    void BeginHook();
    /// The line is laid in the default pen's brush, ending as the model's kaku does; a hook ends it as well.
    void SetEnd(BrushShape::End end) { this->end = end; }
    /// Shows the whole line a moment longer, then lets it go.
    void Finish();

private:
    void Draw(Drawing& drawing) const override;

    Rgba color;
    int order;
    BrushShape::Pressure pressure;
    Vec2 headSlant;
    BrushShape::End end = BrushShape::End::Stop;
    RibbonPath points;
    std::optional<std::size_t> hookStart;
    float opacity = 1;
    bool isFinished = false;
};
