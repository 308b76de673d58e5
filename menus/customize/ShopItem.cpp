#include "menus/customize/ShopItem.h"

#include "core/MenuStringManager.h"
#include "core/avatar/AvatarPartTypeEntry.h"
#include "core/media/TotalCoinDisplayManager.h"
#include "core/settings/SettingManager.h"
#include "core/tools/ToolTypeEntry.h"
#include "ui/dialogs/ConfirmDialogManager.h"

ShopItem::ShopItem(const AvatarPartTypeEntry& part)
    : type(part.Type), price(part.Price), nameKey(u"AVATAR_PART_"_s + part.Type),
      questionKey(u"WANT_TO_PURCHASE_THIS_PART"_s),
      isOwned([part] { return SettingManager::Instance().GetIsAvatarPartEnabled(part); }),
      grant([part] { SettingManager::Instance().SetIsAvatarPartEnabled(part, true); })
{
}

ShopItem::ShopItem(const ToolTypeEntry& tool)
    : type(tool.Type), price(tool.Price), nameKey(u"TOOL_"_s + tool.Type), questionKey(u"WANT_TO_PURCHASE_THIS"_s),
      isOwned([tool] { return SettingManager::Instance().GetIsToolEnabled(tool); }),
      grant([tool] { SettingManager::Instance().SetIsToolEnabled(tool, true); })
{
}

bool ShopItem::IsAffordable() const
{
    return SettingManager::Instance().GetNumCoins() >= price;
}

void ShopItem::Offer(QObject* asker, const Handler& onBought) const
{
    ConfirmDialogManager& confirm = ConfirmDialogManager::Instance();
    if (!IsAffordable()) {
        confirm.OpenConfirmDialogWithMessage(UiText(u"NOT_ENOUGH_STARS"_s));
        return;
    }
    // The question names what is bought and what it costs, so that a tap on the wrong picture is no surprise.
    confirm.Ask(UiText(questionKey, UiText(nameKey), price), [item = *this, asker = QPointer(asker), onBought] {
        if (item.buy() && asker)
            onBought();
    });
}

bool ShopItem::buy() const
{
    // Both may have changed while the question was open: the account follows the player's other devices.
    if (IsOwned() || !IsAffordable())
        return false;
    grant();
    SettingManager::Instance().PayCoins(price);
    TotalCoinDisplayManager::Instance().UpdateDisplay();
    TotalCoinDisplayManager::Instance().UpdateDisplayWithAnimation();
    return true;
}
