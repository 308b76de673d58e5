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
    /// What the card gives the editor's rows: their room, whether it covers the screen, and the heights of the tabs
    /// and the footer. The preview and the page of parts share the rest; `Rows` follow the page's share.
    Q_PROPERTY(qreal ContentRoom MEMBER contentRoom NOTIFY roomChanged)
    Q_PROPERTY(bool CoversScreen MEMBER coversScreen NOTIFY roomChanged)
    Q_PROPERTY(qreal TabsHeight MEMBER tabsHeight NOTIFY roomChanged)
    Q_PROPERTY(qreal FooterHeight MEMBER footerHeight NOTIFY roomChanged)
    Q_PROPERTY(qreal PreviewHeight READ PreviewHeight NOTIFY roomChanged)
    /// The height of the rows with the preview in full and the least page of parts.
    Q_PROPERTY(qreal WantedHeight READ WantedHeight NOTIFY roomChanged)
    Q_PROPERTY(int Columns MEMBER COLUMNS CONSTANT)
    Q_PROPERTY(int Rows READ Rows NOTIFY changed)
    Q_PROPERTY(int TileHeight MEMBER TILE_HEIGHT CONSTANT)
    Q_PROPERTY(int TileSpacing MEMBER TILE_SPACING CONSTANT)
    Q_PROPERTY(qreal PartsHeight READ PartsHeight NOTIFY changed)

public:
    /// The preview as large as it gets, where the screen has room for it.
    static constexpr qreal FULL_PREVIEW_HEIGHT = 520;
    static constexpr int COLUMNS = 4;
    static constexpr int LEAST_ROWS = 2;
    static constexpr int TILE_HEIGHT = 236;
    static constexpr int TILE_SPACING = 20;

    /// As many rows of tiles as `room` holds at their own height, and never fewer than the least.
    static int RowsFor(qreal room);
    static qreal HeightOfRows(int rows) { return rows * TILE_HEIGHT + (rows - 1) * TILE_SPACING; }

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
    /// As large as it gets, where it leaves the least page of parts its room.
    qreal PreviewHeight() const;
    qreal WantedHeight() const;
    /// The height the page of parts may take: the room left under the preview where the card covers the screen,
    /// else the least page's.
    qreal PartsRoom() const;
    int Rows() const { return rows; }
    int PageSize() const { return COLUMNS * rows; }
    qreal PartsHeight() const { return HeightOfRows(rows); }
    static qreal LeastPartsHeight() { return HeightOfRows(LEAST_ROWS); }

signals:
    /// The player's avatar is stored: displays of it are to load their parts again.
    void applied();
    void roomChanged();

private:
    QList<const AvatarPartTypeEntry*> partsOfCategory() const;
    void turnTo(int page);
    /// Gives the page as many rows as its room holds.
    void fitPage();
    /// One button for each place on a page.
    void fillPage();

    AvatarDisplay* preview = new AvatarDisplay(this);
    ObjectList* partButtons = new ObjectList(this);
    AvatarPartColorSelectDialog* colorSelectDialog = new AvatarPartColorSelectDialog(this);
    AvatarPartCategory currentCategory = AvatarPartCategory::Face;
    QMap<AvatarPartCategory, int> currentPageIndex;
    qreal contentRoom = 0;
    bool coversScreen = false;
    qreal tabsHeight = 0;
    qreal footerHeight = 0;
    int rows = LEAST_ROWS;
};
