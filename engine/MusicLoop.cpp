/*
 * Decodes an Ogg Vorbis file to 16-bit samples on demand and goes back to the first sample when
 * the file ends. The decoder reaches the file through C callbacks, and the device opens only if
 * the decoder accepts it, so Format is meaningful only while isOpen is true.
 */
#include "engine/MusicLoop.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace {

constexpr int IS_BIG_ENDIAN = QSysInfo::ByteOrder == QSysInfo::BigEndian ? 1 : 0;
constexpr int IS_SIGNED = 1;

// Keeps to fread's contract: it returns whole items, not bytes, and 0 on a failed read.
size_t readFile(void* data, size_t size, size_t count, void* file)
{
    const qint64 bytes = static_cast<QFile*>(file)->read(static_cast<char*>(data), static_cast<qint64>(size * count));
    return bytes < 0 ? 0 : static_cast<size_t>(bytes) / size;
}

int seekFile(void* source, ogg_int64_t offset, int whence)
{
    auto* file = static_cast<QFile*>(source);
    const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file->pos() : file->size();
    return file->seek(origin + offset) ? 0 : -1;
}

long tellFile(void* file)
{
    return static_cast<QFile*>(file)->pos();
}

} // namespace

MusicLoop::MusicLoop(const QString& filePath, QObject* parent)
    : QIODevice(parent), file(filePath), decoder(std::make_unique<OggVorbis_File>())
{
    // No close callback is given, because the QFile member owns the file and closes it itself.
    if (!file.open(ReadOnly) ||
        ov_open_callbacks(&file, decoder.get(), nullptr, 0, {readFile, seekFile, nullptr, tellFile}) != 0)
        return;
    const vorbis_info* info = ov_info(decoder.get(), -1);
    format.setSampleRate(static_cast<int>(info->rate));
    format.setChannelCount(info->channels);
    format.setSampleFormat(QAudioFormat::Int16);
    QIODevice::open(ReadOnly | Unbuffered);
}

MusicLoop::~MusicLoop()
{
    ov_clear(decoder.get());
}

qint64 MusicLoop::readData(char* data, qint64 size)
{
    qint64 filled = 0;
    bool hasJustRewound = false;
    // Only whole frames are delivered. In stereo a frame has 4 bytes, so a request for 4098 bytes
    // stops at 4096.
    while (size - filled >= format.bytesPerFrame()) {
        const long bytes = ov_read(decoder.get(), data + filled, static_cast<int>(size - filled), IS_BIG_ENDIAN,
                                   format.bytesPerSample(), IS_SIGNED, nullptr);
        if (bytes > 0)
            filled += bytes;
        else if (hasJustRewound || ov_pcm_seek(decoder.get(), 0) != 0)
            return -1;
        // Remembers a rewind until something is decoded: a second empty read in a row ends with
        // -1, where a piece without samples would otherwise loop forever.
        hasJustRewound = bytes <= 0;
    }
    return filled;
}
