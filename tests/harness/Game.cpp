/*
 * Boots the services in this process, wires their outputs to the lists that tests read, and holds
 * back drawing so that time can run fast. Options outlives each run: Shutdown stores the date in
 * it, Restart changes the seed, and the next Boot builds new services from both. The profile
 * folder stays the same throughout, which is what lets progress carry over.
 */
#include "tests/harness/Game.h"

#include "app/Services.h"
#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "engine/view/Items.h"
#include "tests/harness/RecordingSpeech.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <QtGui/qtestsupport_gui.h>

/// Holds back the window's requests to be drawn, which come on real time.
class Game::RenderGate : public QObject {
public:
    bool IsOpen = false;

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Returning true swallows the event, so the window is not drawn while the gate is closed.
        // Other events pass.
        return event->type() == QEvent::UpdateRequest && !IsOpen;
    }
};

Game::Game()
    : Options{TestEngineOptions(ProfileFolder), Configuration::Load()}, renderGate(std::make_unique<RenderGate>())
{
    // These callbacks write into members of this object, so what they record adds up across
    // restarts.
    Options.CreateSpeechEngine = [this] { return std::make_unique<RecordingSpeech>(Spoken); };
    Options.CreateNotifications = [this] { return std::make_unique<RecordingNotifications>(Reminder); };
    Options.OpenAddress = [this](const QUrl& address) {
        OpenedAddresses.append(address.toString());
        return true;
    };
}

Game::~Game()
{
    Shutdown();
}

void Game::Boot()
{
    services = std::make_unique<Services>(Options);
    QQuickWindow* window = Stage::Instance().Window();
    window->installEventFilter(renderGate.get());
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window))
        throw std::runtime_error("The window did not open.");

    // The window is the context of these connections, so they end when it is destroyed and do not
    // outlast a run.
    QObject::connect(&MenuStringManager::Instance(), &MenuStringManager::keyMissing, window,
                     [this](const QString& key) {
                         // Titles that players type are looked up too, and are meant to miss.
                         if (key.contains(QRegularExpression(u"^[A-Z][A-Z0-9_]+$"_s)) && !MissingTextKeys.contains(key))
                             MissingTextKeys.append(key);
                     });
    QObject::connect(&Audio::Instance(), &Audio::effectPlayed, window,
                     [this](const QString& path) { PlayedSounds.append(path); });
    // Drawing is what lays out rows and lists, so in its absence do that now and then.
    QObject::connect(&FrameClock::Instance(), &FrameClock::frameEnded, window, [this] {
        // Runs on frames 1, 9, 17 and so on, and leaves the layout to the drawing while the gate
        // is open.
        if (!renderGate->IsOpen && FrameClock::Instance().FrameCount() % 8 == 1)
            Items::Settle(*Stage::Instance().Root());
    });

    // The exchange lets this pass on the first Boot alone, so a restart keeps the settings that
    // play has changed. A profile whose start counter is above zero is left as it is.
    if (!std::exchange(hasBooted, true) && SettingManager::Instance().GetAppStartCounter() == 0)
        prepareProfile();
    RunFor(0.5f);
}

void Game::prepareProfile() const
{
    SettingManager& settings = SettingManager::Instance();
    settings.SetValue(u"LANGUAGE"_s, StartLanguage == Language::Jp ? u"JAPANESE"_s : u"ENGLISH"_s);
    if (!IsFirstRun) {
        settings.SetIsSetUpFlag();
        for (const QString& tutorial :
             {u"FIRST_TUTORIAL"_s, u"COURSE_SELECT_TUTORIAL"_s, u"FIRST_COURSE_SELECT_PANEL_TUTORIAL"_s,
              u"FIRST_INTRO_SELECT_PANEL_INTRO_TUTORIAL"_s})
            settings.SetIsTutorialShown(tutorial);
    }
    if (!AsksForReview)
        settings.SetNoMoreReviewSuggestFlag();
    if (Prepare)
        Prepare();
}

void Game::Shutdown()
{
    // Makes a repeated call harmless, as when a test shuts down and the destructor follows.
    if (!services)
        return;
    // The date has to be taken while the services still run.
    Options.Engine.StartDate = Calendar::Instance().Now();
    FrameClock::Instance().Quit();
    services.reset();
}

void Game::Restart()
{
    Shutdown();
    ++Options.Engine.Seed;
    Boot();
}

void Game::Render()
{
    renderGate->IsOpen = true;
    QEvent update(QEvent::UpdateRequest);
    // sendEvent delivers at once, so the gate is open for exactly this event and closed again
    // before the next step.
    QCoreApplication::sendEvent(Stage::Instance().Window(), &update);
    renderGate->IsOpen = false;
}

QImage Game::Picture()
{
    Items::Settle(*Stage::Instance().Root());
    return Stage::Instance().Window()->grabWindow();
}
