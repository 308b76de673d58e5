/*
 * Runs a compile function between reading the command line and writing the manifest. Sources are
 * resolved against the project's root and resources against the manifest's folder. Each resource
 * written is remembered for the manifest, and each fault is printed and counted, so work goes on
 * after a fault and the count decides the exit code.
 */
#include "tools/content/common/Step.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QJsonDocument>
#include <cstdio>

namespace content {

// Returns 0 on success, 1 after any fault and 2 for wrong arguments.
int Step::Main(int argc, char** argv, const std::function<void(Step&)>& compile)
{
    // A step that draws brings an application of its own.
    std::optional<QCoreApplication> application;
    if (!QCoreApplication::instance())
        application.emplace(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "Usage: %s PROJECT_ROOT OUTPUT_FOLDER/MANIFEST.qrc\n", argv[0]);
        return 2;
    }
    Step step(arguments[1], QFileInfo(arguments[2]).path());
    compile(step);
    // Comes before the count is read, so that a manifest that cannot be written fails the step
    // too.
    step.writeManifest(arguments[2]);
    return step.faultCount == 0 ? 0 : 1;
}

Step::Step(const QString& projectRoot, const QString& outputFolder) : root(projectRoot), output(outputFolder) {}

QStringList Step::SourceFiles(const QString& folder, const QString& pattern) const
{
    QStringList paths;
    for (QDirIterator files(SourcePath(folder), {pattern}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths.append(root.relativeFilePath(files.next()));
    // The iterator promises no order; sorting keeps the output the same on every machine.
    paths.sort();
    return paths;
}

QByteArray Step::Read(const QString& path)
{
    QFile file(SourcePath(path));
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    // The caller gets empty bytes, the same as for an empty file; only the fault count tells them
    // apart.
    Fail(path, file.errorString());
    return {};
}

QList<Row> Step::ReadRows(const QString& path)
{
    QList<Row> rows;
    int lineNumber = 0;
    for (const QString& line : QString::fromUtf8(Read(path)).split(u'\n')) {
        // Counts skipped lines too, so that a row's place matches the line in an editor.
        ++lineNumber;
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            rows.append({path + u':' + QString::number(lineNumber), line.split(u'\t')});
    }
    return rows;
}

void Step::Write(const QString& resourcePath, const QByteArray& bytes)
{
    if (!written.insert(resourcePath).second)
        Fail(resourcePath, u"is written twice"_s);
    writeFile(output.filePath(resourcePath), bytes);
}

void Step::WriteJson(const QString& resourcePath, const QJsonObject& object)
{
    Write(resourcePath + u".json"_s, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void Step::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    const auto open = [&] { return file.open(QIODevice::WriteOnly); };
    // Folders are made only once opening has failed, then it is tried again.
    const bool isOpen = open() || (QDir().mkpath(QFileInfo(path).path()) && open());
    // Writes are buffered, so a full disk may not show before the flush.
    if (!isOpen || file.write(bytes) != bytes.size() || !file.flush())
        Fail(path, file.errorString());
}

void Step::writeManifest(const QString& path)
{
    QString manifest = u"<RCC><qresource>\n"_s;
    for (const QString& resource : written)
        manifest += u"<file>%1</file>\n"_s.arg(resource.toHtmlEscaped());
    writeFile(path, (manifest + u"</qresource></RCC>\n"_s).toUtf8());
}

void Step::Fail(const QString& place, const QString& message)
{
    ++faultCount;
    std::fprintf(stderr, "%s: error: %s\n", qUtf8Printable(place), qUtf8Printable(message));
}

void Step::Warn(const QString& place, const QString& message) const
{
    std::fprintf(stderr, "%s: warning: %s\n", qUtf8Printable(place), qUtf8Printable(message));
}

} // namespace content
