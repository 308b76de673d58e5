/// Picks one of the nine colours that suit a category of avatar parts. Each colour is tried on the avatar as it is
/// tapped; OK keeps it, and a step back puts back the one it opened with. Its card stands clear of the avatar.
#pragma once

#include "core/Enums.h"
#include "ui/dialogs/Dialog.h"

#include <QColor>
#include <QRectF>

class AvatarPartColorSelectDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(AvatarPartColorSelectDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList Swatches READ Swatches NOTIFY changed)
    Q_PROPERTY(int SelectedIndex READ SelectedIndex NOTIFY changed)
    /// What the card leaves in sight and unshaded, in the stage's units: the avatar it colours.
    Q_PROPERTY(QRectF ClearArea MEMBER clearArea NOTIFY changed)

public:
    using Dialog::Dialog;

    static QList<AvatarPartColor> GetColorSelectionList(AvatarPartCategory category);
    /// The same as colours to show.
    static QVariantList GetSwatches(AvatarPartCategory category);

    /// Where a card of `card`'s size stands on a stage of `stage`'s: centred under the clear area where it has room
    /// there, else over it, else as low as the stage allows, so that it covers the least of the clear area. Where it
    /// stands over `rows`, the band of the rows beneath that run across the screen, it is as wide as they are, so that
    /// it covers them whole and no end of them peeks past its sides.
    static QRectF PlaceCard(QRectF clear, QSizeF card, QSizeF stage, QRectF rows = {});

    void Setup(AvatarPartCategory partCategory, AvatarPartColor startingColor, QRectF previewArea = {},
               QRectF rowsUnder = {});
    void SetColor(AvatarPartColor color) { Set(selectedColor, color); }

    QVariantList Swatches() const { return GetSwatches(category); }
    int SelectedIndex() const;
    Q_INVOKABLE void OnSwatchClicked(int index);
    Q_INVOKABLE void ApplySelectedColorAndClose();
    Q_INVOKABLE QRectF CardPlace(QSizeF card, QSizeF stage) const { return PlaceCard(clearArea, card, stage, rows); }
    void OnBackStep(bool isForced) override;

signals:
    /// On each tap of a swatch, on OK, and with the colour it opened with on a step back.
    void colorApplied(AvatarPartColor color);

private:
    static QPointF placeCard(QRectF clear, QSizeF card, QSizeF stage);

    AvatarPartCategory category = AvatarPartCategory::Face;
    AvatarPartColor selectedColor = AvatarPartColor::Skin01;
    AvatarPartColor startingColor = AvatarPartColor::Skin01;
    QRectF clearArea;
    QRectF rows;
};
