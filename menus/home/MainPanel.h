/// The home screen.
#pragma once

#include "engine/Service.h"
#include "ui/panels/Panel.h"

class MainPanel : public Panel, public Service<MainPanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(MainPanelLogic)
    QML_UNCREATABLE("")

public:
    MainPanel() : Panel(u"MainPanel"_s) {}

private:
    void Start() override { ShowAtOnce(); }
};
