/// The one pointer (mouse, first finger or stylus) in world units. It sees every event, whatever item lies under it,
/// and keeps all positions since the last frame, so neither a quick flick nor a tap shorter than a frame is lost.
#pragma once

#include "engine/Service.h"
#include "engine/Vec2.h"

#include <span>
#include <vector>

/// What the pointer is. A touch screen's finger may also be a hand resting on it.
enum class PointerKind { Mouse, Stylus, Finger };

struct PointerSample {
    Vec2 Position;
    bool IsDown = false;
    PointerKind Kind = PointerKind::Mouse;
};

class PointerInput : public Service<PointerInput> {
public:
    /// What happened since the previous frame, oldest first; empty while the pointer rests.
    std::span<const PointerSample> FrameSamples() const { return frameSamples; }
    /// The state at the start of this frame.
    Vec2 Position() const { return current.Position; }
    bool IsDown() const { return current.IsDown; }
    PointerKind Kind() const { return current.Kind; }

    void Add(const PointerSample& sample) { arriving.push_back(sample); }
    void BeginFrame()
    {
        frameSamples.swap(arriving);
        arriving.clear();
        if (!frameSamples.empty())
            current = frameSamples.back();
    }

private:
    std::vector<PointerSample> arriving;
    std::vector<PointerSample> frameSamples;
    PointerSample current;
};
