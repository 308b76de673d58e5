/// The row in which the player names themselves. Whoever keeps trying words that may not be shown loses the name.
#pragma once

#include "ui/selection/SettingElement.h"

class PlayerNameInputField : public SettingElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerNameInputFieldLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Name READ Name NOTIFY changed)

public:
    static constexpr int MAX_ACCEPTABLE_NG_WORD_INPUT_COUNT = 5;

    using SettingElement::SettingElement;

    static QString Name();
    /// The end of editing.
    Q_INVOKABLE void DisplayText(const QString& entered);

private:
    int ngWordInputCount = 0;
};
