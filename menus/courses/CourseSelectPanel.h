/// The course select screen.
#pragma once

#include "engine/Service.h"
#include "ui/panels/Panel.h"

class CourseSelectPanel : public Panel, public Service<CourseSelectPanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseSelectPanelLogic)
    QML_UNCREATABLE("")

public:
    CourseSelectPanel() : Panel(u"CourseSelectPanel"_s) {}
};
