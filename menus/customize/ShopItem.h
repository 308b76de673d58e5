/// Something that coins can buy, be it an avatar part, a pen or a paper, and the one way in which it is bought.
#pragma once

#include "engine/Handler.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct AvatarPartTypeEntry;
struct ToolTypeEntry;

class ShopItem {
    Q_GADGET
    QML_VALUE_TYPE(shopItem)
    Q_PROPERTY(QString Type MEMBER type CONSTANT)
    Q_PROPERTY(int Price MEMBER price CONSTANT)
    Q_PROPERTY(bool IsOwned READ IsOwned CONSTANT)
    Q_PROPERTY(bool IsAffordable READ IsAffordable CONSTANT)

public:
    ShopItem() = default;
    explicit ShopItem(const AvatarPartTypeEntry& part);
    explicit ShopItem(const ToolTypeEntry& tool);

    bool IsOwned() const { return isOwned(); }
    bool IsAffordable() const;

    /// Asks whether to buy it, or says that the coins do not suffice. `onBought` is dropped if `asker` goes first.
    void Offer(QObject* asker, const Handler& onBought) const;

private:
    bool buy() const;

    QString type;
    int price = 0;
    QString nameKey;
    QString questionKey;
    std::function<bool()> isOwned = [] { return true; };
    Handler grant;
};
