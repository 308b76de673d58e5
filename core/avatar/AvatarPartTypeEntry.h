/// One row of the avatar catalogue: a face, a hair style, a pair of glasses, and what it does to the skeleton.
#pragma once

#include "core/Enums.h"

#include <QMap>
#include <QStringList>

struct AttachmentEntry {
    QString Slot;
    QString Attachment;
};

struct AnimationEntry {
    int Track = 0;
    QString Animation;
};

struct AvatarPartTypeEntry {
    AvatarPartCategory Category = AvatarPartCategory::Face;
    /// Unique in the whole catalogue.
    QString Type;
    QString Icon;
    /// In coins; 0 is owned from the start.
    int Price = 0;
    QList<AttachmentEntry> AttachmentEntries;
    /// These loop for as long as the part is worn.
    QList<AnimationEntry> AnimationEntries;
    /// Slots that stay empty while the part is worn, whichever part would fill them.
    QStringList SuppressedSlots;
    /// The row's place in the whole catalogue.
    int Index = 0;
};

/// The entries belong to the catalogue, which never changes.
using AvatarPartMap = QMap<AvatarPartCategory, const AvatarPartTypeEntry*>;
using AvatarColorMap = QMap<AvatarPartCategory, AvatarPartColor>;
