/// The two file formats in which sound ships.
#pragma once

#include "tools/content/sound/Mixer.h"

#include <QByteArray>

namespace content {

/// A 16-bit WAV file: effects must start at once, so they are not compressed.
QByteArray EncodeWav(const Recording& recording);

/// An Ogg Vorbis file that decodes to exactly as many samples as the recording has.
QByteArray EncodeOgg(const Recording& recording);

} // namespace content
