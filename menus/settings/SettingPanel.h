/// The settings screen.
#pragma once

#include "engine/Service.h"
#include "ui/panels/Panel.h"

class SettingPanel : public Panel, public Service<SettingPanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingPanelLogic)
    QML_UNCREATABLE("")

public:
    SettingPanel() : Panel(u"SettingPanel"_s) {}
};
