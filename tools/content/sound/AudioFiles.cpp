/*
 * Turns a finished recording into the bytes of a WAV or an Ogg Vorbis file, in memory. WAV is a
 * 44-byte header followed by interleaved 16-bit samples. Vorbis goes through a writer that puts
 * out its headers when constructed, takes the sound in chunks and is closed by Finish, which must
 * come last and only once. Both need at least one channel, and all channels must be equally long.
 */
#include "tools/content/sound/AudioFiles.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace content {
namespace {

constexpr float VORBIS_QUALITY = 0.4f;
constexpr size_t VORBIS_CHUNK = 4096;

/// Holds libvorbis's and libogg's state for the length of one file.
class VorbisWriter {
public:
    explicit VorbisWriter(int channels)
    {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, SAMPLE_RATE, VORBIS_QUALITY) != 0) {
            // The destructor does not run when a constructor throws, so the one state set up so
            // far is cleared here.
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder does not take this format");
        }
        vorbis_analysis_init(&analysis, &info);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, 1);
        writeHeaders();
    }
    ~VorbisWriter()
    {
        // Clears in the reverse order of the set-up, because the block refers to the analysis
        // state and that one to the info.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_info_clear(&info);
    }
    // The analysis state keeps the address of the info beside it, so a copied or moved writer
    // would point into the old object.
    Q_DISABLE_COPY_MOVE(VorbisWriter)

    void Write(const Recording& recording, size_t first, size_t count)
    {
        float** buffers = vorbis_analysis_buffer(&analysis, static_cast<int>(count));
        for (size_t side = 0; side < recording.size(); ++side)
            std::copy_n(&recording[side][first], count, buffers[side]);
        encode(static_cast<int>(count));
    }

    QByteArray Finish()
    {
        // A count of zero tells libvorbis that the input has ended. It then releases the samples
        // it still held back and marks the true length, so that a decoder drops the padding.
        encode(0);
        flushPages();
        return file;
    }

private:
    void writeHeaders()
    {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&analysis, &comment, &identification, &comments, &codebooks);
        for (ogg_packet* header : {&identification, &comments, &codebooks})
            ogg_stream_packetin(&stream, header);
        vorbis_comment_clear(&comment);
        flushPages(); // the sound must begin on a page of its own
    }

    void encode(int count)
    {
        vorbis_analysis_wrote(&analysis, count);
        // A block comes out only when enough samples have gathered, so one call may yield none or
        // several; the rest waits inside libvorbis.
        while (vorbis_analysis_blockout(&analysis, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&analysis, &packet) == 1;)
                ogg_stream_packetin(&stream, &packet);
        }
    }

    void flushPages()
    {
        // Flushing also hands out pages that are not full. As pages are drawn nowhere else, the
        // sound packets gather in the stream until Finish.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            file.append(reinterpret_cast<const char*>(page.header), page.header_len);
            file.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    vorbis_info info{};
    vorbis_dsp_state analysis{};
    vorbis_block block{};
    ogg_stream_state stream{};
    QByteArray file;
};

} // namespace

QByteArray EncodeWav(const Recording& recording)
{
    constexpr quint32 FORMAT_BYTES = 16;
    constexpr quint32 HEADER_BYTES = 36;
    constexpr quint16 PCM = 1;
    constexpr quint16 BITS = 16;
    const auto channels = static_cast<quint16>(recording.size());
    const auto frameBytes = static_cast<quint16>(channels * sizeof(qint16));
    const auto dataBytes = static_cast<quint32>(recording.front().size() * frameBytes);

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto tag = [&out](QByteArrayView name) { out.writeRawData(name.data(), static_cast<int>(name.size())); };
    tag("RIFF");
    // RIFF counts what follows this field: one second of mono has 88200 bytes of sound, so 88236
    // is written.
    out << HEADER_BYTES + dataBytes;
    tag("WAVEfmt ");
    out << FORMAT_BYTES << PCM << channels << quint32{SAMPLE_RATE} << quint32{SAMPLE_RATE} * frameBytes << frameBytes
        << BITS;
    tag("data");
    out << dataBytes;
    for (size_t i = 0; i < recording.front().size(); ++i) {
        // One sample of each channel in turn makes a frame. The mixer's peak of 0.85 becomes
        // 27852, well within 16 bits.
        for (const std::vector<float>& channel : recording)
            out << static_cast<qint16>(std::lround(channel[i] * std::numeric_limits<qint16>::max()));
    }
    return file;
}

QByteArray EncodeOgg(const Recording& recording)
{
    VorbisWriter writer(static_cast<int>(recording.size()));
    const size_t length = recording.front().size();
    // The last chunk is shorter: 10000 samples go in as 4096, 4096 and 1808.
    for (size_t first = 0; first < length; first += VORBIS_CHUNK)
        writer.Write(recording, first, std::min(VORBIS_CHUNK, length - first));
    return writer.Finish();
}

} // namespace content
