/*
 * Turns a category into its row of colours and works out where the card stands. Setup fills the
 * fields the rest reads: category, clear area, rows, and the starting colour that a step back
 * needs. Swatch taps, OK and the step back all report through `colorApplied`, so one signal is
 * enough to follow the trial.
 */
#include "menus/customize/AvatarPartColorSelectDialog.h"

#include "core/ParamTable.h"
#include "engine/look/Theme.h"

#include <algorithm>

namespace {

// The colours are the enum values counted on from the category's first, so Eye gives Eye01 to
// Eye01 + 8. The nine enumerators must stay consecutive.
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

QRectF AvatarPartColorSelectDialog::PlaceCard(QRectF clear, QSizeF card, QSizeF stage, QRectF rows)
{
    const QRectF placed(placeCard(clear, card, stage), card);
    // Only a card narrower than the rows it overlaps is stretched: 400 wide over rows from 20 to
    // 620, it becomes 600 wide at left 20, with top and height unchanged.
    if (rows.isEmpty() || !placed.intersects(rows) || card.width() >= rows.width())
        return placed;
    return {rows.left(), placed.top(), rows.width(), card.height()};
}

QPointF AvatarPartColorSelectDialog::placeCard(QRectF clear, QSizeF card, QSizeF stage)
{
    const qreal margin = Theme::gap;
    // The inner max keeps the upper bound from falling below the lower one on a narrow stage,
    // which std::clamp does not allow.
    const qreal x = std::clamp(clear.center().x() - card.width() / 2, margin,
                               std::max(margin, stage.width() - margin - card.width()));
    const qreal lowest = stage.height() - margin - card.height();
    if (clear.isEmpty())
        return {x, (stage.height() - card.height()) / 2};
    // With a gap of 20, a stage 1000 high and a card of 300, `lowest` is 680. A clear area ending
    // at 600 puts the card at 620; one from 400 to 700 puts it above, at 80.
    if (clear.bottom() + Theme::gap <= lowest)
        return {x, clear.bottom() + Theme::gap};
    if (clear.top() - Theme::gap - card.height() >= margin)
        return {x, clear.top() - Theme::gap - card.height()};
    return {x, std::max(margin, lowest)};
}

void AvatarPartColorSelectDialog::Setup(AvatarPartCategory partCategory, AvatarPartColor color, QRectF previewArea,
                                        QRectF rowsUnder)
{
    Set(category, partCategory);
    Set(clearArea, previewArea);
    Set(rows, rowsUnder);
    startingColor = color;
    SetColor(color);
}

int AvatarPartColorSelectDialog::SelectedIndex() const
{
    return static_cast<int>(GetColorSelectionList(category).indexOf(selectedColor));
}

void AvatarPartColorSelectDialog::OnSwatchClicked(int index)
{
    // An index outside the list keeps the current colour, which is then reported again.
    SetColor(GetColorSelectionList(category).value(index, selectedColor));
    emit colorApplied(selectedColor);
}

void AvatarPartColorSelectDialog::OnBackStep(bool /*isForced*/)
{
    SetColor(startingColor);
    emit colorApplied(startingColor);
    Close();
}

void AvatarPartColorSelectDialog::ApplySelectedColorAndClose()
{
    emit colorApplied(selectedColor);
    Close();
}
