/// One cell of the avatar editor's page: a part on a blank head, with its price while it is not owned.
#pragma once

#include "menus/customize/ShopItem.h"
#include "ui/avatar/AvatarDisplay.h"

class AvatarPartButton : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AvatarPartButtonLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(AvatarDisplay* Preview MEMBER preview CONSTANT)
    Q_PROPERTY(ShopItem Item READ Item NOTIFY changed)
    Q_PROPERTY(bool IsBlank READ IsBlank NOTIFY changed)
    Q_PROPERTY(bool IsFocused MEMBER isFocused NOTIFY changed)

public:
    using SceneObject::SceneObject;

    /// Without a part the button is blank.
    void Setup(const AvatarPartTypeEntry* part, AvatarPartColor color);
    void SetFocus(bool focused) { Set(isFocused, focused); }

    const AvatarPartTypeEntry* GetAvatarPartTypeEntry() const { return entry; }
    bool IsBlank() const { return entry == nullptr; }
    ShopItem Item() const { return entry ? ShopItem(*entry) : ShopItem(); }

    Q_INVOKABLE void OnClicked();

signals:
    /// The part is owned, if only since this tap.
    void chosen();

private:
    AvatarDisplay* preview = new AvatarDisplay(this);
    const AvatarPartTypeEntry* entry = nullptr;
    bool isFocused = false;
};
