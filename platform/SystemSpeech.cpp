/*
 * Reads text aloud on a thread of its own, so that a slow speech service does not hold up the
 * caller. SystemSpeech only forwards: its calls are queued to Voice, which alone uses the Qt
 * engine, and the signals of Voice are emitted again from SystemSpeech.
 */
#include "platform/SystemSpeech.h"

#include "engine/Text.h"

#include <QTextToSpeech>
#include <QThread>

namespace {
constexpr int SHUTDOWN_GRACE_MS = 300;
} // namespace

/// The part that runs on the speech thread.
class SystemSpeech::Voice : public SpeechEngine {
public:
    // Voice is constructed on the caller's thread, so the engine is created here, once the speech
    // thread runs, to belong to that thread.
    void Connect()
    {
        speech = new QTextToSpeech(this);
        connect(speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Speaking)
                emit started();
            else if (state == QTextToSpeech::Ready)
                emit finished();
            else if (state == QTextToSpeech::Error)
                emit failed(speech->errorString());
        });
    }

    void Speak(const QString& text, const QString& locale, float rate) override
    {
        if (speech->state() == QTextToSpeech::Error) {
            emit failed(u"No voice is available. "_s + speech->errorString());
            return;
        }
        // The service may know a language without a country.
        const QLocale::Language language = QLocale(locale).language();
        if (speech->locale().language() != language) {
            const QList<QLocale> known = speech->availableLocales();
            // Takes the first locale with the right language, whatever its country: for "en_AU", a
            // list of en_US and en_GB gives en_US.
            const auto match = std::ranges::find(known, language, &QLocale::language);
            if (match == known.end()) {
                emit failed(u"No voice speaks "_s + locale);
                return;
            }
            speech->setLocale(*match);
        }
        // Qt counts the normal pace as 0, so a rate of 1.5 becomes 0.5.
        speech->setRate(rate - 1);
        speech->say(text);
    }

    void Stop() override { speech->stop(); }

private:
    QTextToSpeech* speech = nullptr;
};

SystemSpeech::SystemSpeech() : thread(std::make_unique<QThread>()), voice(new Voice)
{
    voice->moveToThread(thread.get());
    connect(voice, &SpeechEngine::started, this, &SpeechEngine::started);
    connect(voice, &SpeechEngine::finished, this, &SpeechEngine::finished);
    connect(voice, &SpeechEngine::failed, this, &SpeechEngine::failed);
    // Runs before the thread's event loop handles any queued call, so a Speak made right after
    // construction still finds the engine.
    connect(thread.get(), &QThread::started, voice, &Voice::Connect);
    connect(thread.get(), &QThread::finished, voice, &QObject::deleteLater);
    thread->start();
}

SystemSpeech::~SystemSpeech()
{
    // The loop can end only when its current call returns. Destroying a QThread that still runs
    // would abort the program, hence the release below.
    thread->quit();
    // A thread that is stuck in the speech service is left to end with the process.
    if (!thread->wait(SHUTDOWN_GRACE_MS))
        std::ignore = thread.release();
}

void SystemSpeech::Speak(const QString& text, const QString& locale, float rate)
{
    // The lambda holds its own copies, as it runs after this call has returned.
    QMetaObject::invokeMethod(voice, [voice = voice, text, locale, rate] { voice->Speak(text, locale, rate); });
}

void SystemSpeech::Stop()
{
    QMetaObject::invokeMethod(voice, &Voice::Stop);
}
