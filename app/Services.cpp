/*
 * Holds the whole game in one struct whose members are built in the order of their declaration and
 * destroyed in reverse, so each may rely on those above it. The constructor then connects them and
 * opens the window last, when the handlers are in place.
 */
#include "app/Services.h"

#include "app/BuiltInServer.h"
#include "app/wiring/Wiring.h"
#include "core/CoreServices.h"
#include "core/cloud/CloudServices.h"
#include "handwriting/HandwritingServices.h"
#include "menus/MenuServices.h"
#include "play/PlayServices.h"
#include "ui/UiServices.h"

#include <QCoreApplication>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Tessaro_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_CorePlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_HandwritingPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_PlayPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_MenusPlugin)

struct Services::Rooms {
    explicit Rooms(const GameOptions& options) : engine(options.Engine), core(options.Config), server(options) {}

    EngineServices engine;
    CoreServices core;
    BuiltInServer server;
    // Takes the server's endpoint, so it has to stay below server, which also outlives it.
    CloudServices cloud{server.Chosen()};
    HandwritingServices handwriting;
    UiServices ui;
    PlayServices play;
    MenuServices menus;
    /// Owns what the wiring creates and is the context of its connections, which so end first.
    SceneObject wiring;
};

Services::Services(const GameOptions& options) : rooms(std::make_unique<Rooms>(options))
{
    rooms->ui.speech.CreateEngine = options.CreateSpeechEngine;
    WirePanels();
    WireKanjiCards();
    WireDesktop(options, rooms->wiring);
    WireCloud(rooms->wiring);
    WireProfileWarnings(rooms->wiring);
    rooms->engine.stage.OpenWindow();
}

Services::~Services()
{
    rooms->engine.stage.CloseWindow();
    // Carries out pending deleteLater calls while the services still exist; rooms is destroyed
    // only after this body.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
