/// An avatar that a view makes for itself from another player's avatar strings, so that the rows of a recycling list
/// need no scene object each. Avatar.qml shows it.
#pragma once

#include "ui/avatar/AvatarDisplay.h"

class AvatarDisplayUi : public AvatarDisplay {
    Q_OBJECT
    QML_NAMED_ELEMENT(AvatarDisplayUiLogic)
    Q_PROPERTY(QString parts MEMBER parts NOTIFY stringsChanged)
    Q_PROPERTY(QString colors MEMBER colors NOTIFY stringsChanged)

public:
    explicit AvatarDisplayUi(QObject* parent = nullptr);

signals:
    void stringsChanged();

private:
    void applyStrings();

    QString parts;
    QString colors;
};
