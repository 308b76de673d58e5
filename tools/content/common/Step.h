/// What every step of the content compiler shares: where its sources are, how it writes resources, and how it
/// fails. A step reports every fault it finds, with file and line, and then fails as a whole.
#pragma once

#include "engine/Text.h"

#include <QDir>
#include <QJsonObject>
#include <functional>
#include <set>

namespace content {

/// One line of a tab-separated file.
struct Row {
    /// "data/strings/home.tsv:12"
    QString Place;
    QStringList Cells;

    /// "" beyond the last cell.
    QString operator[](int column) const { return Cells.value(column); }
};

class Step {
public:
    /// The whole of a step's main(). The arguments are the project's root and the manifest to write.
    static int Main(int argc, char** argv, const std::function<void(Step&)>& compile);

    Step(const QString& projectRoot, const QString& outputFolder);

    /// From the project's root: "data/…", "node_modules/…".
    QString SourcePath(const QString& path) const { return root.filePath(path); }
    /// Where this step or an earlier one has written a resource.
    QString OutputPath(const QString& resourcePath) const { return output.absoluteFilePath(resourcePath); }
    /// The files in and below a source folder, sorted, as paths from the project's root.
    QStringList SourceFiles(const QString& folder, const QString& pattern = u"*"_s) const;
    /// Fails the step when the file cannot be read. `path` may also be absolute.
    QByteArray Read(const QString& path);
    /// Without blank lines and # comments.
    QList<Row> ReadRows(const QString& path);

    void Write(const QString& resourcePath, const QByteArray& bytes);
    /// Adds ".json" to the path.
    void WriteJson(const QString& resourcePath, const QJsonObject& object);

    void Fail(const QString& place, const QString& message);
    void Warn(const QString& place, const QString& message) const;
    int FaultCount() const { return faultCount; }

private:
    void writeFile(const QString& path, const QByteArray& bytes);
    void writeManifest(const QString& path);

    QDir root;
    QDir output;
    std::set<QString> written;
    int faultCount = 0;
};

} // namespace content
