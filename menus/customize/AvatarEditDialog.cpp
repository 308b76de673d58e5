/*
 * Lets the player try avatar parts and colours on a preview and stores them on saving. Each choice
 * goes to preview and ends in UpdateAll, which fills the part buttons from the current category
 * and page. The number of rows follows the room there is, and fitPage rebuilds the page when that
 * number changes. SaveAllAndClose copies what preview holds to AvatarPartManager.
 */
#include "menus/customize/AvatarEditDialog.h"

#include "core/ParamTable.h"
#include "core/avatar/AvatarPartManager.h"
#include "engine/look/Theme.h"

AvatarEditDialog::AvatarEditDialog(QObject* parent) : Dialog(parent)
{
    controlButtonInteraction = false;
    fillPage();
    connect(colorSelectDialog, &AvatarPartColorSelectDialog::colorApplied, this, &AvatarEditDialog::OnColorChanged);
    connect(this, &AvatarEditDialog::roomChanged, this, &AvatarEditDialog::fitPage);
}

int AvatarEditDialog::RowsFor(qreal room)
{
    // Rows have one gap fewer than tiles, so one gap is added to the room: three tiles and two
    // gaps then make exactly three units of tile plus gap.
    return std::max(LEAST_ROWS, static_cast<int>((room + TILE_SPACING) / (TILE_HEIGHT + TILE_SPACING)));
}

qreal AvatarEditDialog::PreviewHeight() const
{
    // The dialog's rows stand the theme's gap apart.
    return std::min(FULL_PREVIEW_HEIGHT, contentRoom - tabsHeight - LeastPartsHeight() - footerHeight - 3 * Theme::gap);
}

qreal AvatarEditDialog::WantedHeight() const
{
    return FULL_PREVIEW_HEIGHT + tabsHeight + LeastPartsHeight() + footerHeight + 3 * Theme::gap;
}

qreal AvatarEditDialog::PartsRoom() const
{
    // PreviewHeight gives way first, so on a covered screen what is left for the parts does not
    // fall below LeastPartsHeight.
    return coversScreen ? contentRoom - PreviewHeight() - tabsHeight - footerHeight - 3 * Theme::gap
                        : LeastPartsHeight();
}

void AvatarEditDialog::fitPage()
{
    const int wanted = RowsFor(PartsRoom());
    if (wanted == rows)
        return;
    // Each list keeps in sight the first of its parts that was on its page.
    QMap<AvatarPartCategory, int> firstShown;
    // Worked out before rows changes, as PageSize follows it. With 6 parts to a page, page 2
    // begins at part 12; with 9 to a page that part is on page 12 / 9 = 1.
    for (const auto& [category, page] : currentPageIndex.asKeyValueRange())
        firstShown.insert(category, page * PageSize());
    rows = wanted;
    fillPage();
    for (const auto& [category, first] : firstShown.asKeyValueRange())
        currentPageIndex.insert(category, first / PageSize());
    turnTo(PageIndex());
}

void AvatarEditDialog::fillPage()
{
    while (partButtons->Count() > PageSize()) {
        SceneObject* last = partButtons->Items().last();
        partButtons->Remove(last);
        last->Destroy();
    }
    while (partButtons->Count() < PageSize()) {
        AvatarPartButton* button = partButtons->Add(new AvatarPartButton(this));
        // The part is looked up at the click, because UpdateAll gives the same button another part
        // on each page. A button without a part does nothing.
        connect(button, &AvatarPartButton::chosen, this, [this, button] {
            if (const AvatarPartTypeEntry* entry = button->GetAvatarPartTypeEntry())
                ApplyFacePart(*entry);
        });
    }
}

void AvatarEditDialog::Open()
{
    // Set up first, as the worn part it holds decides the page to open. A part that is not in the
    // list has index -1, which ends on page 0.
    preview->Setup();
    currentCategory = AvatarPartCategory::Face;
    currentPageIndex.clear();
    turnTo(static_cast<int>(partsOfCategory().indexOf(preview->GetParts().value(currentCategory))) / PageSize());
    Dialog::Open();
}

void AvatarEditDialog::SetPartCategory(AvatarPartCategory category)
{
    currentCategory = category;
    UpdateAll();
}

void AvatarEditDialog::OnTabChosen(int index)
{
    SetPartCategory(ParamTable::GetAvatarPartCategories().value(index, currentCategory));
}

void AvatarEditDialog::turnTo(int page)
{
    currentPageIndex.insert(currentCategory, std::clamp(page, 0, MaxPageIndex()));
    UpdateAll();
}

void AvatarEditDialog::ApplyFacePart(const AvatarPartTypeEntry& entry)
{
    preview->ApplyAttachment(entry);
    UpdateAll();
}

void AvatarEditDialog::OpenColorSelectDialog(QRectF previewArea, QRectF rows)
{
    colorSelectDialog->Setup(currentCategory, preview->GetColors().value(currentCategory), previewArea, rows);
    colorSelectDialog->Open();
}

void AvatarEditDialog::OnColorChanged(AvatarPartColor color)
{
    preview->ApplyColorToAttachment(currentCategory, color);
    UpdateAll();
}

void AvatarEditDialog::UpdateAll()
{
    const QList<const AvatarPartTypeEntry*> parts = partsOfCategory();
    int row = PageIndex() * PageSize();
    for (AvatarPartButton* button : partButtons->Items<AvatarPartButton>()) {
        // Past the end of the list this is null, so the buttons after the last part are set up
        // without one.
        const AvatarPartTypeEntry* part = parts.value(row++);
        button->Setup(part, preview->GetColors().value(currentCategory));
        button->SetFocus(part == preview->GetParts().value(currentCategory));
    }
    emit changed();
}

void AvatarEditDialog::SaveAllAndClose()
{
    AvatarPartManager& manager = AvatarPartManager::Instance();
    for (const auto& [category, part] : preview->GetParts().asKeyValueRange())
        manager.SetActiveAvatarPartType(category, *part);
    for (const auto& [category, color] : preview->GetColors().asKeyValueRange())
        manager.SetActiveAvatarPartColor(category, color);
    // Sent once everything is stored, so that listeners can read the new avatar.
    emit applied();
    Close();
}

int AvatarEditDialog::CategoryIndex() const
{
    return static_cast<int>(ParamTable::GetAvatarPartCategories().indexOf(currentCategory));
}

int AvatarEditDialog::MaxPageIndex() const
{
    // Taking off 1 first keeps a full last page from adding an empty one: 12 parts at 6 to a page
    // give 11 / 6 = 1.
    return static_cast<int>(partsOfCategory().size() - 1) / PageSize();
}

QList<const AvatarPartTypeEntry*> AvatarEditDialog::partsOfCategory() const
{
    return AvatarPartManager::Instance().GetAvatarPartTypeList(currentCategory);
}
