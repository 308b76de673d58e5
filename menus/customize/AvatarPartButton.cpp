/*
 * Shows a part on the button's own preview and turns a tap into `chosen`, at once for an owned
 * part, otherwise after its purchase.
 */
#include "menus/customize/AvatarPartButton.h"

void AvatarPartButton::Setup(const AvatarPartTypeEntry* part, AvatarPartColor color)
{
    entry = part;
    if (entry)
        preview->ShowSinglePart(*entry, color);
    emit changed();
}

void AvatarPartButton::OnClicked()
{
    if (!entry)
        return;
    if (const ShopItem item = Item(); item.IsOwned())
        emit chosen();
    else
        item.Offer(this, [this] { emit chosen(); });
}
