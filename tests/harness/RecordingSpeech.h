/// A voice that writes down what it is told and, like a careless engine, never reports the end.
#pragma once

#include "platform/SpeechEngine.h"

class RecordingSpeech : public SpeechEngine {
public:
    static inline const QString STOPPED = QStringLiteral("(stop)");

    explicit RecordingSpeech(QStringList& record) : record(record) {}

    void Speak(const QString& text, const QString& /*locale*/, float /*rate*/) override { record.append(text); }
    void Stop() override { record.append(STOPPED); }

private:
    QStringList& record;
};
