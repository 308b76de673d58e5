/// The look of a pen, from Pens/pen_styles.json: a line, outlines, a side standing up from the paper and a shadow
/// behind it, and small pictures stamped along it. Widths and offsets are world units.
#pragma once

#include "engine/draw/Rgba.h"

#include <QStringList>
#include <optional>
#include <vector>

class RandomSource;

/// A wider copy of the line, behind it.
struct PenBackLine {
    Rgba Color;
    float WidthOffset = 0;
    Vec2 Offset;
    int OrdersBehind = 1;
    /// Laid on as the line's own is, so that what lies under all lines, as a track's bed, passes under every crossing
    /// line's top; empty for a plain colour.
    QString Texture;
    /// A bed, as a road's, runs on under the line that an end stops on to where the end was written, and ends round
    /// where its line is cut at a corner, so that where lines meet at any angle their tops meet over it, with no
    /// paper between them.
    bool IsBed = false;
};

struct PenStamp {
    QString Texture;
    /// In widths of the line at the stamp's point; negative where it is mirrored.
    Vec2 Scale;
};

struct PenTexture {
    static constexpr int HEAD_ZONE_POINT_COUNT = 10;

    /// An unknown name gives the default pen.
    static PenTexture Load(const QString& name);

    /// The line's texture for one segment; empty for a plain line.
    QString ChooseMaterial(bool isHaraiOrHane, RandomSource& random) const;
    /// The stamp, if any, for a segment's point. The first has number 1.
    std::optional<PenStamp> ChooseStamp(int pointNo, RandomSource& random) const;

    float WidthScale = 1;
    /// The line tapers to no less than this share of its widest place: a road does not end in a point.
    float MinWidthRatio = 0;
    /// A brush's swelling, as shares of the width: pressed at the head, a little slimmer in the middle, and pressed
    /// again where a stroke stops rather than sweeps away.
    float HeadPress = 0;
    float Waist = 0;
    float TailPress = 0;
    /// The line is laid as a brush lays it, in place of the swelling above: pressed at the head, which is slanted by
    /// `HeadSlant` half widths as a brush held toward the upper left enters, thinning by the share `Thinning` as the
    /// stroke runs on and pressed by `TailPress` again where it stops; a dot is a drop that swells to its end.
    /// Widths stay even where one segment turns into the next.
    bool IsBrush = false;
    float HeadSlant = 0;
    float Thinning = 0;
    bool HasFlatEnds = false;
    /// Where in a tile of its pictures the line begins, and the place that it ends on past its last whole tile, as a
    /// track between two sleepers; negative for wherever it falls.
    float TileEnds = -1;
    /// Where the ends of two lines meet at an angle, as at the corners of 口, both run on or stop short to the point
    /// where their middles cross and are cut along the corner's diagonal there, so that their edges meet as one line's
    /// turning a corner, neither running past the other nor leaving a notch. An end that stops on another line's side
    /// stops flush with its near edge.
    bool HasMitredJoins = false;
    /// The segments of one kaku are drawn as one line, as a road bends at a corner rather than breaks.
    bool IsContinuous = false;
    /// Where one segment bends into the next, the line turns in an arc of this many of its widths, as a road or a
    /// track takes a corner, rather than breaking there; 0 for a sharp corner.
    float CornerRadius = 0;
    /// A dot is drawn as this picture, a square upright, rather than as a short piece of line; empty for a line.
    QString DotSprite;
    /// Sparks fly from the head of the line while it is being written, as from hot iron struck, and die away within a
    /// fraction of a second: a letter at rest shows none.
    bool StrikesSparks = false;
    /// Drawn over each end of a line and each joint where it bends into the next segment, as solder pools where the
    /// iron stops; empty for none.
    QString JointSprite;
    Rgba LineRendererStartColor;
    Rgba LineRendererEndColor;
    QStringList LineRendererMaterials;
    QString LineRendererMaterialForHarai;
    bool IsTextureStretched = false;
    std::vector<PenBackLine> BackLines;

    QStringList Sprites;
    bool UseSpriteInRoundRobin = false;
    int SpriteInterval = 1;
    bool SuppressTextureSpriteOnHeadZone = false;
    bool IsRotationFixed = false;
    bool DoRandomXFlip = false;
    bool DoRandomYFlip = false;
    float RandomScaleMin = 1;
    float RandomScaleMax = 1;
};
