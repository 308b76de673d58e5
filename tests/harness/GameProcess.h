/// The shipped program in a window of its own on this X display, on real time. It is watched through its log and
/// played through xdotool, so nothing of it is reached but what a player reaches. What cannot be done throws.
#pragma once

#include <QPointF>
#include <QProcess>
#include <QSize>
#include <vector>

class GameProcess {
public:
    GameProcess(const QString& profileFolder, QSize windowSize);
    ~GameProcess();

    /// Reads on to a log line that matches this regular expression, and gives its first group.
    QString WaitForLog(const QString& pattern);

    /// Positions are on the stage.
    void Tap(QPointF position);
    /// One position a frame, with the button held.
    void Drag(const std::vector<QPointF>& path);

    double ResidentMegabytes() const;

private:
    QStringList moveTo(QPointF position);

    QProcess process;
    double pixelsPerUnit;
    QString windowId;
    QString log;
};
