/// The services of the shared UI, created in this order and destroyed in reverse.
#pragma once

#include "ui/cards/KanjiDetailCard.h"
#include "ui/cards/KanjiDetailDisplay.h"
#include "ui/cards/TextToSpeechController.h"
#include "ui/comments/KakuCommentEditDialog.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/dialogs/HintDialog.h"
#include "ui/leaderboard/LeaderBoardDialog.h"
#include "ui/links/Links.h"
#include "ui/panels/PanelManager.h"
#include "ui/review/ReviewRequestManager.h"
#include "ui/share/ShareSheet.h"

// Holds the services by value, so that they live and die with one object. C++ constructs members
// in the order of their declaration, so moving a line here changes which services already exist
// while another is constructed, and which are left while it is destroyed.
struct UiServices {
    PanelManager panels;
    ConfirmDialogManager confirmDialog;
    HintDialogManager hintDialog;
    LeaderBoardDialog leaderBoard;
    ShareSheet shareSheet;
    Links links;
    ReviewRequestManager reviewPrompt;
    TextToSpeechController speech;
    KanjiDetailDisplay kanjiPopup;
    KakuCommentEditDialog commentEditor;
    KanjiDetailCard kanjiCard;
};
