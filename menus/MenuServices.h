/// The menu screens and the app's services, created in this order and destroyed in reverse.
#pragma once

#include "menus/collection/CardViewerPanel.h"
#include "menus/courses/CourseSelectPanel.h"
#include "menus/home/BattleStarter.h"
#include "menus/home/CourseCategorySelectDialog.h"
#include "menus/home/FriendBattleDialog.h"
#include "menus/home/MainPanel.h"
#include "menus/mycourse/MyCourseServices.h"
#include "menus/records/BattleRecordDialog.h"
#include "menus/records/PlayRecordByGradeDialog.h"
#include "menus/records/PlayRecordOverviewDialog.h"
#include "menus/services/developer/DebugModeController.h"
#include "menus/services/links/SpecificOtherAppDialog.h"
#include "menus/services/reminders/NotificationManager.h"
#include "menus/services/reminders/ReminderSettingDialog.h"
#include "menus/settings/SettingPanel.h"

// Holds the menu screens and services by value, so they all live exactly as long as this struct.
// Moving a line changes both when that member is made and when it goes; mainPanel is made last and
// goes first.
struct MenuServices {
    PlayRecordByGradeDialog playRecordByGradeDialog;
    PlayRecordOverviewDialog playRecordOverviewDialog;
    BattleRecordDialog battleRecordDialog;
    BattleStarter battleStarter;
    FriendBattleDialog friendBattleDialog;
    CourseCategorySelectDialog courseCategorySelectDialog;
    ReminderSettingDialog reminderSettingDialog;
    SpecificOtherAppDialog specificOtherAppDialog;
    NotificationManager reminders;
    DebugModeController debugMode;
    MyCourseServices myCourse;
    // No include above is named after this type, so it comes in through one of the other headers.
    SignInDialog signInDialog;
    SettingPanel settingPanel;
    CourseSelectPanel courseSelectPanel;
    // Its constructor already calls on SettingManager and KanjiDetailCard, which are not members
    // here and so have to be usable beforehand.
    CardViewerPanel cardViewerPanel;
    MainPanel mainPanel;
};
