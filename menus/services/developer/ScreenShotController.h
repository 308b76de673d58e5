/// Outside release mode, the P key saves a picture of the stage in the profile's ScreenShots folder.
#pragma once

#include <QObject>

class ScreenShotController : public QObject {
public:
    explicit ScreenShotController(QObject* parent);

    static void Shoot();
};
