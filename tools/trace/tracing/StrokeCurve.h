/// The path that a pen takes through a stroke's recorded points, and the ways of bending a stroke out of shape that
/// the tracer measures the judge with. Strokes are in frame widths, y up.
#pragma once

#include "handwriting/model/PlaneGeometry.h"

#include <vector>

using PenStroke = std::vector<Vec2>;

/// A smooth curve through every point, as a hand draws through a few key points: centripetal Catmull-Rom, which
/// neither loops nor overshoots. Dense recordings come out as they were, to well within a pixel.
PenStroke SmoothThrough(const PenStroke& points);

/// The stroke up to `share` of its length along the way, 0 to 1.
PenStroke CutAtShare(const PenStroke& stroke, float share);

/// Turned counterclockwise about its first point.
PenStroke TurnedAboutHead(PenStroke stroke, float degrees);

/// From first to last point.
float ChordLength(const PenStroke& stroke);
