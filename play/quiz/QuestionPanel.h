/// The quiz screen.
#pragma once

#include "engine/Service.h"
#include "ui/panels/Panel.h"

class QuestionPanel : public Panel, public Service<QuestionPanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(QuestionPanelLogic)
    QML_UNCREATABLE("")

public:
    QuestionPanel() : Panel(u"QuestionPanel"_s) {}
};
