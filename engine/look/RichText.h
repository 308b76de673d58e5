/// The few tags that our texts use: <color=#RRGGBB[AA]> or <color=name>, <b>, <i>, <u> and <br>. Anything else is
/// shown as it stands, so no text can make the renderer load a file.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class RichText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// For a name, title or sentence that goes into a text with tags: it looks the same but holds no tag.
    static QString Escape(QString text);
    /// `text`, escaped, in a colour.
    static QString Colored(const QString& text, QColor color);

    Q_INVOKABLE static QString ToStyledText(const QString& markup);
    Q_INVOKABLE static QString ToPlainText(QString markup);
};
