/// Reads sentences and readings aloud for the whole game, one at a time. Without an engine it stays silent.
#pragma once

#include "engine/Service.h"
#include "engine/scene/SceneObject.h"
#include "platform/SpeechEngine.h"

enum class SpeechLang { JP, EN };

class TextToSpeechController : public SceneObject, public Service<TextToSpeechController> {
public:
    /// Japanese may be in question markup, whose readings are then the ones spoken. Tags are not spoken.
    void Speak(const QString& text, SpeechLang lang);
    void Stop();

    /// Called in the first frame.
    std::function<std::unique_ptr<SpeechEngine>()> CreateEngine;

private:
    void Start() override;

    std::unique_ptr<SpeechEngine> textToSpeech;
    bool isSpeaking = false;
};
