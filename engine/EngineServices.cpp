/*
 * Wires the engine's services together: the frame clock drives pointer input at the start of a
 * frame and the saving of preferences at its end and on every change of pause.
 */
#include "engine/EngineServices.h"

#include "engine/storage/Resources.h"

#include <QCoreApplication>

EngineServices::EngineServices(const EngineOptions& options)
    : clock(options.Clock), calendar(options.StartDate), random(options.Seed), profile(options.ProfileFolder),
      preferences(profile.DataPath(u"preferences.sqlite"_s)), audio(options.UseAudioDevice),
      camera(options.ScreenPixels)
{
    Resources::Mount();
    // The stage is the context because it is destroyed first, which cuts the link before the
    // pointer goes.
    QObject::connect(&clock, &FrameClock::frameStarted, &stage, [this] { pointer.BeginFrame(); });
    QObject::connect(&clock, &FrameClock::frameEnded, &preferences, &Preferences::Save);
    QObject::connect(&clock, &FrameClock::pausedChanged, &preferences, &Preferences::Save);
}

EngineServices::~EngineServices()
{
    // Runs pending deleteLater calls while all the services still exist; the members are destroyed
    // only after this body.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
