/// The services of handwriting. They need the engine's and the core's.
#pragma once

#include "handwriting/pen/StrokeLogManager.h"

struct HandwritingServices {
    StrokeLogManager strokeLog;
};
