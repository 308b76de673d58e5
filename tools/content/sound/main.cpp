/*
 * Compiles each score file under data/sound into one WAV or Ogg file for each piece. Pieces are
 * rendered at the same time on threads of their own, while the calling thread does the parsing,
 * the writing and the reporting of mistakes.
 */
#include "tools/content/common/Step.h"
#include "tools/content/sound/AudioFiles.h"

#include <future>

namespace {

QByteArray render(const content::Score& score)
{
    const content::Recording recording = content::Perform(score);
    return score.IsMusic ? content::EncodeOgg(recording) : content::EncodeWav(recording);
}

void compileScores(content::Step& step, const QString& path)
{
    std::map<QString, std::future<QByteArray>> files;
    for (const content::Score& score : content::ParseScores(QString::fromUtf8(step.Read(path)))) {
        const QString resource = (score.IsMusic ? u"Music/%1.ogg"_s : u"Sounds/%1.wav"_s).arg(score.Name);
        // The key includes folder and extension, so an effect and a piece of music may share a
        // name, but two of a kind may not.
        if (!files.emplace(resource, std::async(std::launch::async, render, score)).second)
            step.Fail(path, u"two pieces are called "_s + score.Name);
    }
    // Writes in the order of the names, whichever thread finishes first. An exception thrown while
    // rendering comes out of get() here.
    for (auto& [resource, file] : files)
        step.Write(resource, file.get());
}

} // namespace

int main(int argc, char** argv)
{
    return content::Step::Main(argc, argv, [](content::Step& step) {
        for (const QString& path : step.SourceFiles(u"data/sound"_s, u"*.score"_s)) {
            try {
                compileScores(step, path);
            } catch (const std::runtime_error& mistake) {
                step.Fail(path, QString::fromUtf8(mistake.what()));
            }
        }
    });
}
