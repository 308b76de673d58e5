/// Dresses the player's avatar. Parts and colours are tried on the preview, which is the trial copy, and are stored
/// only by the apply button; a part that is bought is owned at once, whatever becomes of the trial.
#pragma once

#include "engine/scene/ObjectList.h"
#include "menus/customize/AvatarPartButton.h"
#include "menus/customize/AvatarPartColorSelectDialog.h"

class AvatarEditDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(AvatarEditDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(AvatarDisplay* Preview READ Preview CONSTANT)
    Q_PROPERTY(ObjectList* PartButtons MEMBER partButtons CONSTANT)
    Q_PROPERTY(int CategoryIndex READ CategoryIndex NOTIFY changed)
    Q_PROPERTY(int PageIndex READ PageIndex NOTIFY changed)
    Q_PROPERTY(int MaxPageIndex READ MaxPageIndex NOTIFY changed)
    Q_PROPERTY(QVariantList Swatches READ Swatches NOTIFY changed)

public:
    static constexpr int PAGE_SIZE = 8;

    explicit AvatarEditDialog(QObject* parent = nullptr);

    void Open() override;

    void SetPartCategory(AvatarPartCategory category);
    void ApplyFacePart(const AvatarPartTypeEntry& entry);
    void OnColorChanged(AvatarPartColor color);
    void UpdateAll();

    Q_INVOKABLE void OnTabChosen(int index);
    Q_INVOKABLE void GoToNextPage() { turnTo(PageIndex() + 1); }
    Q_INVOKABLE void GoToPrevPage() { turnTo(PageIndex() - 1); }
    /// `previewArea`: where the avatar stands, which the colours leave in sight.
    Q_INVOKABLE void OpenColorSelectDialog(QRectF previewArea = {}, QRectF rows = {});
    Q_INVOKABLE void SaveAllAndClose();

    AvatarDisplay* Preview() const { return preview; }
    int CategoryIndex() const;
    int PageIndex() const { return currentPageIndex.value(currentCategory); }
    int MaxPageIndex() const;
    QVariantList Swatches() const { return AvatarPartColorSelectDialog::GetSwatches(currentCategory); }

signals:
    /// The player's avatar is stored: displays of it are to load their parts again.
    void applied();

private:
    QList<const AvatarPartTypeEntry*> partsOfCategory() const;
    void turnTo(int page);

    AvatarDisplay* preview = new AvatarDisplay(this);
    ObjectList* partButtons = new ObjectList(this);
    AvatarPartColorSelectDialog* colorSelectDialog = new AvatarPartColorSelectDialog(this);
    AvatarPartCategory currentCategory = AvatarPartCategory::Face;
    QMap<AvatarPartCategory, int> currentPageIndex;
};
