/*
 * Saves pictures of the stage as PNG files, on the P key or by a direct call to Shoot. The key is
 * connected once, in the constructor, and not at all in release mode.
 */
#include "menus/services/developer/ScreenShotController.h"

#include "core/ParamTable.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/storage/Profile.h"
#include "engine/view/Stage.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

ScreenShotController::ScreenShotController(QObject* parent) : QObject(parent)
{
    if (ParamTable::Instance().IsReleaseMode)
        return;
    connect(&Stage::Instance(), &Stage::keyPressed, this, [](int key) {
        const QQuickItem* focus = Stage::Instance().Window()->activeFocusItem();
        // While an item that takes text input has the focus, P is a letter being typed and not a
        // command.
        const bool isTyping = focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
        if (key != Qt::Key_P || isTyping)
            return;
        Log::Info(u"screenshot!"_s);
        Shoot();
    });
}

void ScreenShotController::Shoot()
{
    const QDir folder(Profile::Instance().DataPath(u"ScreenShots"_s));
    Log::Info(folder.exists() ? u"The path exists"_s : u"CreateFolder: "_s + folder.path());
    // The time makes the name, so names sort by age: 5 March 2024, 14:07:09 gives
    // 20240305140709img.png.
    const QString name = Calendar::Instance().Now().toString(u"yyyyMMddHHmmss") + u"img.png"_s;
    Stage& stage = Stage::Instance();
    // An existing folder counts as success for mkpath. If it cannot be made, the stage is not
    // captured at all.
    if (!folder.mkpath(u"."_s) || !stage.Capture(stage.Root()->boundingRect()).save(folder.filePath(name))) {
        Log::Warning(u"Cannot write "_s + folder.filePath(name));
        return;
    }
    Log::Info(u"Title: "_s + name);
    Log::Info(u"Directory: "_s + folder.path());
}
