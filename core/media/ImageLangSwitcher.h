/// Picks the English or the Japanese version of a picture, and again when the language changes.
/// Where that version is missing, nothing shows.
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class ImageLangSwitcher : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ImageLangSwitcherLogic)
    Q_PROPERTY(QUrl enImage MEMBER EnImage NOTIFY changed)
    Q_PROPERTY(QUrl jpImage MEMBER JpImage NOTIFY changed)
    Q_PROPERTY(QUrl Image READ Image NOTIFY changed)

public:
    explicit ImageLangSwitcher(QObject* parent = nullptr);

    QUrl Image() const;

    QUrl EnImage;
    QUrl JpImage;

signals:
    void changed();
};
