/// The menu screens and the app's services, created in this order and destroyed in reverse.
#pragma once

#include "menus/collection/CardViewerPanel.h"
#include "menus/courses/CourseSelectPanel.h"
#include "menus/home/MainPanel.h"
#include "menus/settings/SettingPanel.h"

struct MenuServices {
    SettingPanel settingPanel;
    CourseSelectPanel courseSelectPanel;
    CardViewerPanel cardViewerPanel;
    MainPanel mainPanel;
};
