#include "core/media/TotalCoinDisplayManager.h"
#include "core/settings/SettingManager.h"
#include "core/tools/ToolManager.h"
#include "menus/customize/AvatarEditDialog.h"
#include "menus/customize/ToolSelectDialog.h"
#include "tests/screens/ScreenTour.h"
#include "ui/panels/PanelManager.h"

TEST_F(ScreenTour, AvatarEditor)
{
    Boot();
    SettingManager::Instance().AddCoins(650);
    TotalCoinDisplayManager::Instance().UpdateDisplay();
    auto* editor = new AvatarEditDialog(PanelManager::Instance().GetActivePanel());
    editor->Open();
    Shoot(u"avatar-faces"_s);
    Tap(u"FaceWhiteCat"_s);
    Shoot(u"avatar-too-few-coins"_s);
    Tap(u"confirmYes"_s);

    // The girl's hair is on the first page where the screen has room for more rows, else on the next.
    Tap(u"AVATAR_HAIR"_s);
    if (!IsVisible(u"HairGirl01"_s))
        Tap(u"nextParts"_s);
    for (const QString& name : {u"HairGirl01"_s, u"chooseColor"_s, u"color4"_s})
        Tap(name);
    Shoot(u"avatar-colors"_s);
    Tap(u"applyColor"_s);
    editor->Preview()->PlayHappyFace(0);
    Shoot(u"avatar-hair-happy"_s);
    Tap(u"AVATAR_EYES"_s);
    editor->Preview()->PlayAttackFace();
    editor->Preview()->SetPupilPosition({1, 1});
    Shoot(u"avatar-eyes-attack"_s);
    Tap(u"AVATAR_BEARD"_s);
    editor->Preview()->PlayAttackedFace();
    Shoot(u"avatar-beards-attacked"_s);
    Tap(u"AVATAR_GLASSES"_s);
    Tap(u"GlassesNormal01"_s);
    editor->Preview()->PlaySadFace(0);
    Shoot(u"avatar-glasses-sad"_s);
}

TEST_F(ScreenTour, ToolShop)
{
    Boot();
    SettingManager::Instance().AddCoins(120);
    TotalCoinDisplayManager::Instance().UpdateDisplay();
    (new ToolSelectDialog(PanelManager::Instance().GetActivePanel()))->Open();
    Tap(u"Pencil"_s);
    Shoot(u"shop-pens"_s);
    Tap(u"Pencil"_s);
    Shoot(u"shop-question"_s);
    Tap(u"confirmYes"_s);
    // The pens whose look lies in their surface and their joins, as the shop's sample shows them off. The shelf is
    // walked along one pen at a time, as only those near the one chosen are on it.
    const QStringList shown{u"BlueCrayon"_s, u"GreenCrayon"_s, u"Hammer"_s, u"Railway"_s};
    for (const ToolTypeEntry& pen : ToolManager::Instance().GetToolTypeList(ToolCategory::Pen)) {
        if (pen.Type == ToolManager::DEFAULT_PEN_TYPE_NAME || pen.Type == u"Pencil"_s)
            continue;
        Tap(pen.Type);
        RunFor(0.5f);
        if (shown.contains(pen.Type))
            Shoot(u"shop-pen-%1"_s.arg(pen.Type));
        if (pen.Type == shown.back())
            break;
    }
    Tap(u"SHOP_PAPERS"_s);
    Shoot(u"shop-papers"_s);
}
