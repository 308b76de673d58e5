/// A line of changing width and colour, plain or textured: what ink is made of. Its edges fade out over one pixel, so
/// it is smooth without multisampling, and it is broken into round-ended runs at sharp turns, so it never spikes.
#pragma once

#include "engine/draw/Mesh.h"

#include <QString>
#include <span>

struct RibbonPoint {
    Vec2 Position;
    float Width = 0;
};
using RibbonPath = std::vector<RibbonPoint>;

enum class RibbonCap {
    Round, ///< The texture's edges wrap around the end.
    Joint, ///< Round too, but the texture runs straight out, to blend into the ribbon that this one continues.
    Flat,
};

struct RibbonStyle {
    Rgba StartColor;
    Rgba EndColor = StartColor;
    /// A resource path. The picture's x runs along the ribbon and its y across.
    QString Texture;
    /// The texture repeats, keeping its proportions at this width. With 0 it is stretched from head to tail.
    float TileWidth = 0;
    /// Where in a tile the ribbon begins and ends, as a share of its length: the tiles are laid whole from the head,
    /// each at its own length, and past the last whole one the ribbon shows the column at this place, as a track lays
    /// a sleeper once the line has passed the whole of it and stops on the rails beyond, never on a sliver of one. A
    /// tile once laid stays where it is as the ribbon grows. Negative for tiles laid as they come, cut wherever the
    /// ribbon ends.
    float TileEnds = -1;
    RibbonCap Head = RibbonCap::Round;
    RibbonCap Tail = RibbonCap::Round;
    // Applied to the path, so that outlines, shadows and effects can share one.
    float WidthFactor = 1;
    float WidthOffset = 0;
    Vec2 Shift;
    /// For a faint shadow or halo: its ends are rounded in fewer steps, which its pale edge does not show.
    bool HasCoarseEnds = false;
    /// A round head reaches further back on the side that lies toward this direction, by its length in half widths,
    /// and less on the other: the slanted entry of a brush held at an angle. Zero for a head as round as the tail.
    Vec2 HeadSlant;
    /// A flat end is cut along this direction rather than straight across, as two lines that meet at a corner are
    /// mitred there; zero for straight across.
    Vec2 HeadCut;
    Vec2 TailCut;
};

/// Irons out the tremor of a hand and rounds the facets of a sparse path. The ends stay where they are.
RibbonPath SmoothPath(RibbonPath path);
/// An edge that is off by this share of the ribbon's width looks no different.
constexpr float UNSEEN_SHARE = 0.008f;

/// Drops the points that add nothing visible: those that move the edges by less than `unseenShare` of the widest
/// place. Most of a stroke is nearly straight, and a software renderer pays for every triangle.
RibbonPath SimplifyPath(const RibbonPath& path, float unseenShare = UNSEEN_SHARE);

/// Takes each of the `corners`, indexes of points where the path turns, in an arc rather than sharply, as a road takes
/// a corner: one of `radiusShare` of the width there, or tighter where the legs are too short for it. The ends stay
/// where they are, and a ribbon drawn along the path bends there in one piece instead of breaking into two runs.
RibbonPath BendCorners(const RibbonPath& path, std::span<const std::size_t> corners, float radiusShare);

/// `pixelSize` is in the path's units; `tileLength` is 0 for a stretched texture.
void TessellateRibbon(const RibbonPath& path, const RibbonStyle& style, float pixelSize, float tileLength, Mesh& mesh);
