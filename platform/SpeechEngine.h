/// Something that reads text aloud. No call waits for the voice, and an engine may never report the end of a text.
#pragma once

#include <QObject>

class SpeechEngine : public QObject {
    Q_OBJECT

public:
    /// `locale` is a tag such as "ja_JP"; a `rate` of 1 is the voice's own pace.
    virtual void Speak(const QString& text, const QString& locale, float rate) = 0;
    virtual void Stop() = 0;

signals:
    void started();
    void finished();
    void failed(const QString& message);
};
