/// Leads to the store pages of the distributor's other apps.
#pragma once

#include "ui/links/Links.h"

class OtherAppDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(OtherAppDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList Entries READ Entries CONSTANT)

public:
    using Dialog::Dialog;

    /// The `key`, `icon` and `address` of each app that has a store page.
    static QVariantList Entries();
    Q_INVOKABLE void OpenStoreUrl(const QString& address) const { Links::Instance().Open(address); }
};
