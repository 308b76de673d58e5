/// Binds every text in QML to its key: Qt asks this translator for each `qsTrId(key)`, and again on a re-translation.
#pragma once

#include "core/MenuStringManager.h"

#include <QTranslator>

class TextTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* key, const char* /*disambiguation*/, int /*n*/) const override
    {
        if (context) // one of Qt's own texts
            return {};
        // Never null, which would mean "no translation" and show the key.
        return u""_s + MenuStringManager::Instance().GetString(QString::fromUtf8(key));
    }
    bool isEmpty() const override { return false; }
};
