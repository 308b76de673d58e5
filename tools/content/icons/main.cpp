#include "tools/content/icons/PenIcons.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // Pictures are drawn in memory, on a build host that need have no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return content::Step::Main(argc, argv, content::DrawPenIcons);
}
