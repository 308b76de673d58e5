/// How Qt must be set up for the frame clock and for handwriting. Call it before the application object exists.
#pragma once

#include <QCoreApplication>

inline void ConfigureGraphics()
{
    // The threaded render loop would bring its own animation clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Every position of the pen counts.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
}
