/// Leads to the store pages of the distributor's other apps.
#pragma once

#include "ui/links/Links.h"
#include "ui/widgets/CheckBox.h"

class OtherAppDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(OtherAppDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList Entries READ Entries CONSTANT)
    Q_PROPERTY(CheckBox* NoMoreSuggestCheckBox MEMBER noMoreSuggest CONSTANT)
    Q_PROPERTY(bool IsUnasked MEMBER isUnasked NOTIFY changed)

public:
    using Dialog::Dialog;

    void Open() override { show(false); }
    /// As a suggestion, which the player can ask never to see again.
    void OpenAutomatically() { show(true); }
    void OnDialogClosed() override;

    /// The `key`, `icon` and `address` of each app that has a store page.
    static QVariantList Entries();
    Q_INVOKABLE void OpenStoreUrl(const QString& address) const { Links::Instance().Open(address); }

private:
    void show(bool unasked);

    CheckBox* noMoreSuggest = new CheckBox(this);
    bool isUnasked = false;
};
