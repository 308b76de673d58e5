/// The system's voice. Reaching the speech service can block for seconds, or for good, so the voice lives on a thread
/// of its own for which the game never waits.
#pragma once

#include "platform/SpeechEngine.h"

#include <memory>

class QThread;

class SystemSpeech : public SpeechEngine {
    Q_OBJECT

public:
    SystemSpeech();
    ~SystemSpeech() override;

    void Speak(const QString& text, const QString& locale, float rate) override;
    void Stop() override;

private:
    class Voice;

    std::unique_ptr<QThread> thread;
    Voice* voice;
};
