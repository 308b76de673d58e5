/// The card collection.
#pragma once

#include "engine/Service.h"
#include "ui/panels/Panel.h"

class CardViewerPanel : public Panel, public Service<CardViewerPanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardViewerPanelLogic)
    QML_UNCREATABLE("")

public:
    CardViewerPanel() : Panel(u"CardViewerPanel"_s) {}
};
