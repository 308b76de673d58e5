/// Picks one of the nine colours that suit a category of avatar parts.
#pragma once

#include "core/Enums.h"
#include "ui/dialogs/Dialog.h"

#include <QColor>

class AvatarPartColorSelectDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(AvatarPartColorSelectDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList Swatches READ Swatches NOTIFY changed)
    Q_PROPERTY(int SelectedIndex READ SelectedIndex NOTIFY changed)

public:
    using Dialog::Dialog;

    static QList<AvatarPartColor> GetColorSelectionList(AvatarPartCategory category);
    /// The same as colours to show.
    static QVariantList GetSwatches(AvatarPartCategory category);

    void Setup(AvatarPartCategory partCategory, AvatarPartColor startingColor);
    void SetColor(AvatarPartColor color) { Set(selectedColor, color); }

    QVariantList Swatches() const { return GetSwatches(category); }
    int SelectedIndex() const;
    Q_INVOKABLE void OnSwatchClicked(int index);
    Q_INVOKABLE void ApplySelectedColorAndClose();

signals:
    void colorApplied(AvatarPartColor color);

private:
    AvatarPartCategory category = AvatarPartCategory::Face;
    AvatarPartColor selectedColor = AvatarPartColor::Skin01;
};
