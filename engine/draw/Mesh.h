/// Triangles that share one texture, laid out as the graphics card takes them.
#pragma once

#include "engine/draw/Rgba.h"

#include <array>
#include <cstdint>
#include <vector>

struct Mesh {
    struct Vertex {
        Vec2 Position;
        Vec2 Uv;
        std::array<std::uint8_t, 4> Color; ///< Premultiplied.
    };
    using Index = std::uint32_t;

    Index Add(Vec2 position, Vec2 uv, Rgba color)
    {
        const auto byte = [&](float channel) { return static_cast<std::uint8_t>(channel * color.a * 255); };
        Vertices.push_back({position, uv, {byte(color.r), byte(color.g), byte(color.b), byte(1)}});
        return static_cast<Index>(Vertices.size() - 1);
    }
    void AddTriangle(Index a, Index b, Index c) { Indices.insert(Indices.end(), {a, b, c}); }
    /// The band between the edges a-b and c-d.
    void AddQuad(Index a, Index b, Index c, Index d) { Indices.insert(Indices.end(), {a, b, c, c, b, d}); }

    std::vector<Vertex> Vertices;
    std::vector<Index> Indices;
};
