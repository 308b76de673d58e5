/// A web address that opens when it is tapped.
#pragma once

#include "ui/links/Links.h"

class LinkButton : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LinkButtonLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString LinkText MEMBER linkText CONSTANT)

public:
    LinkButton(QString text, QObject* parent) : SceneObject(parent), linkText(std::move(text)) {}

    Q_INVOKABLE void OpenLink() const { Links::Instance().OpenWebAddress(linkText); }

private:
    QString linkText;
};
