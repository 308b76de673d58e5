/// The switch for all sound. Any screen may show one; all of them follow the stored setting, as the music does.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class SoundButton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SoundButtonLogic)
    Q_PROPERTY(bool IsOn READ IsOn NOTIFY changed)

public:
    explicit SoundButton(QObject* parent = nullptr);

    static bool IsOn();
    Q_INVOKABLE static void Toggle();

signals:
    void changed();
};
