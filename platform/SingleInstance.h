/// One game a profile. The first to start holds the profile and listens; a later one hands it the link that it was
/// started with, and ends.
#pragma once

#include <QLocalServer>
#include <QLockFile>

class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& profileFolder);

    bool IsFirst() const { return isFirst; }
    /// False when the first game did not take it. The link may be empty.
    bool HandOver(const QString& link) const;

signals:
    /// The game was started again, with this link or with none.
    void startedAgain(const QString& link);

private:
    void receive();

    QLockFile lock;
    QString socketPath;
    QLocalServer server;
    bool isFirst;
};
