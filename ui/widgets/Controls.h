/// What the shared QML controls need from the game.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Controls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isReleaseMode READ IsReleaseMode CONSTANT)

public:
    /// A SoundEffect by its name; nothing for "".
    Q_INVOKABLE static void playSound(const QString& name);
    Q_INVOKABLE static void commitTyping();

    static bool IsReleaseMode();
};
