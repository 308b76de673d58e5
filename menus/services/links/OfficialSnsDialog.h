/// Leads to the two My Course manuals and to the game's own account on a social network.
#pragma once

#include "core/ParamTable.h"
#include "ui/links/Links.h"

class OfficialSnsDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(OfficialSnsDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList Entries READ Entries CONSTANT)

public:
    using Dialog::Dialog;

    /// The `key`, `icon` and `address` of each link that is set.
    static QVariantList Entries();
    Q_INVOKABLE void OpenUrl(const QString& address) const { Links::Instance().Open(address); }
};
