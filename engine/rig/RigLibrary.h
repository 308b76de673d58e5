/// Reads skeletons and attachments once, so that a list of a hundred figures costs no more parsing than one.
///
/// An attachment is an SVG file beside its skeleton with one top-level group for each slot it fits, the slot's name
/// being the group's id. It is drawn where it sits on the figure at rest, the origin in the middle of its view box,
/// and whatever is painted in `currentColor` takes the slot's colour.
#pragma once

#include "engine/Service.h"
#include "engine/rig/Skeleton.h"

#include <QColor>
#include <map>
#include <memory>

class QSvgRenderer;

class RigLibrary : public Service<RigLibrary> {
public:
    const Skeleton& GetSkeleton(const QString& folder);
    bool HasPicture(const QString& attachmentPath, const QString& slot);
    /// Null when the attachment has nothing for that slot. A picture is kept only while a figure holds it: every
    /// opponent wears colours of its own, and pictures kept for good would pile up battle after battle.
    std::shared_ptr<QSvgRenderer> GetPicture(const QString& attachmentPath, const QString& slot, QColor color);

private:
    /// By slot, each a document of its own.
    using Drawings = QHash<QString, QString>;

    const Drawings& drawingsOf(const QString& attachmentPath);

    std::map<QString, Skeleton> skeletons;
    std::map<QString, Drawings> attachments;
    std::map<std::tuple<QString, QString, QRgb>, std::weak_ptr<QSvgRenderer>> pictures;
};
