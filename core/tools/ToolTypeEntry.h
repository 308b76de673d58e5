/// A pen or a paper of the catalogue.
#pragma once

#include "core/Enums.h"

#include <QString>

struct ToolTypeEntry {
    QString Type;  ///< Its name: the key of its style, its pictures and its stored flags.
    int Price = 0; ///< In coins; 0 is always available.
    ToolCategory Category = ToolCategory::Pen;

    bool operator==(const ToolTypeEntry&) const = default;
};
