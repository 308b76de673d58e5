/// An Ogg Vorbis file as an endless stream of samples, decoded as it is read. QMediaPlayer cannot serve: in Qt 6.4 it
/// falls silent at the end of a resource, and leaves a gap when started again.
#pragma once

#include <QAudioFormat>
#include <QFile>
#include <memory>

struct OggVorbis_File;

class MusicLoop : public QIODevice {
public:
    /// Not open when the file is missing or damaged.
    MusicLoop(const QString& filePath, QObject* parent = nullptr);
    ~MusicLoop() override;

    QAudioFormat Format() const { return format; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

private:
    QFile file;
    std::unique_ptr<OggVorbis_File> decoder;
    QAudioFormat format;
};
