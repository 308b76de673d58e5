/*
 * Drives a single speech engine and follows its signals to know whether it is speaking. `Start`
 * makes the engine from `CreateEngine`; until then, or without a factory, `Speak` returns at once.
 * Japanese goes through `SpokenJapanese::ToKana` first, English as it is.
 */
#include "ui/cards/TextToSpeechController.h"

#include "engine/Log.h"
#include "ui/cards/SpokenJapanese.h"

namespace {
/// Slower than usual, for learners.
constexpr float SPEECH_RATE = 0.7f;
} // namespace

void TextToSpeechController::Start()
{
    if (!CreateEngine)
        return;
    textToSpeech = CreateEngine();
    connect(textToSpeech.get(), &SpeechEngine::started, this, [this] { isSpeaking = true; });
    connect(textToSpeech.get(), &SpeechEngine::finished, this, [this] { isSpeaking = false; });
    connect(textToSpeech.get(), &SpeechEngine::failed, this, [this](const QString& message) {
        isSpeaking = false;
        Log::Info(u"Speech failed: "_s + message);
    });
}

void TextToSpeechController::Speak(const QString& text, SpeechLang lang)
{
    if (!textToSpeech)
        return;
    if (isSpeaking)
        Stop();
    // Set without waiting for `started`, so that a second `Speak` before that signal still stops
    // the first.
    isSpeaking = true;
    if (lang == SpeechLang::JP)
        textToSpeech->Speak(SpokenJapanese::ToKana(text), u"ja_JP"_s, SPEECH_RATE);
    else
        textToSpeech->Speak(text, u"en_US"_s, SPEECH_RATE);
}

void TextToSpeechController::Stop()
{
    if (textToSpeech)
        textToSpeech->Stop();
    isSpeaking = false;
}
