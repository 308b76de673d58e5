#include "menus/customize/AvatarPartColorSelectDialog.h"

#include "core/ParamTable.h"

namespace {

constexpr int COLORS_PER_CATEGORY = 9;

AvatarPartColor firstColorOf(AvatarPartCategory category)
{
    switch (category) {
    case AvatarPartCategory::Face: return AvatarPartColor::Skin01;
    case AvatarPartCategory::Eye: return AvatarPartColor::Eye01;
    case AvatarPartCategory::Glasses: return AvatarPartColor::Glasses01;
    default: return AvatarPartColor::Hair01;
    }
}

} // namespace

QList<AvatarPartColor> AvatarPartColorSelectDialog::GetColorSelectionList(AvatarPartCategory category)
{
    QList<AvatarPartColor> colors;
    for (int i = 0; i < COLORS_PER_CATEGORY; ++i)
        colors.append(static_cast<AvatarPartColor>(static_cast<int>(firstColorOf(category)) + i));
    return colors;
}

QVariantList AvatarPartColorSelectDialog::GetSwatches(AvatarPartCategory category)
{
    QVariantList swatches;
    for (const AvatarPartColor color : GetColorSelectionList(category))
        swatches.append(ParamTable::AvatarPartTypeToColor(color));
    return swatches;
}

void AvatarPartColorSelectDialog::Setup(AvatarPartCategory partCategory, AvatarPartColor startingColor)
{
    Set(category, partCategory);
    SetColor(startingColor);
}

int AvatarPartColorSelectDialog::SelectedIndex() const
{
    return static_cast<int>(GetColorSelectionList(category).indexOf(selectedColor));
}

void AvatarPartColorSelectDialog::OnSwatchClicked(int index)
{
    SetColor(GetColorSelectionList(category).value(index, selectedColor));
}

void AvatarPartColorSelectDialog::ApplySelectedColorAndClose()
{
    emit colorApplied(selectedColor);
    Close();
}
