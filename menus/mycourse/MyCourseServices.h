/// The My Course dialogs that more than one screen opens, and the importer of links.
#pragma once

#include "menus/mycourse/editors/MyCourseKanjiSelectOverviewDialog.h"
#include "menus/mycourse/editors/MyCourseQuestionEntryOverviewDialog.h"
#include "menus/mycourse/editors/MyCourseTypeSelectDialog.h"
#include "menus/mycourse/hub/MyCourseOverviewDialog.h"
#include "menus/mycourse/links/DeepLinkManager.h"

struct MyCourseServices {
    MyCourseKanjiSelectOverviewDialog kanjiEditor;
    MyCourseQuestionEntryOverviewDialog questionEditor;
    MyCourseTypeSelectDialog typeSelect;
    MyCourseOverviewDialog hub;
    DeepLinkManager links;
};
