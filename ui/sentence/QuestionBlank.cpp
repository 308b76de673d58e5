/*
 * Moves an answer cell between its states. Emphasis marks a blank as the current one, and only
 * then does a tap enlarge it, unless it is a puzzle's centre. Enlarging blocks taps and starts a
 * timer under one key; the timer or the loss of emphasis ends both through the same method.
 */
#include "ui/sentence/QuestionBlank.h"

#include "core/media/SoundEffectManager.h"
#include "engine/Text.h"
#include "engine/look/Theme.h"

#include <limits>

namespace {
const QString SCALE_DOWN = u"ScaleDown"_s;
}

QuestionBlank::QuestionBlank(LetterLayoutPlate& plate, const GridCell& cell, QColor letterColor, bool isYomi)
    : LayoutLetterWithYomigana(plate, cell, letterColor),
      IsPermanentHintMode(cell.Yomi.contains(Markup::PERMANENT_HINT)), puzzle(FourWordPuzzle::FindLayout(cell.Yomi)),
      isYomiMode(isYomi)
{
    if (puzzle) {
        Yomigana = u" "_s;
        OnClickedHandler = {};
    }
    // `remove` edits `Yomigana` in place, so `ShowYomi` later shows it without the mark too; the
    // hint mode was read from `cell.Yomi`, which keeps it.
    YomiganaDisplay = Yomigana.remove(Markup::PERMANENT_HINT.toString());
}

void QuestionBlank::StartEmphasizing()
{
    Set(isEmphasized, true);
    SetInteractable(true);
}

void QuestionBlank::StopEmphasizing()
{
    ScaleDown();
    Set(isEmphasized, false);
}

void QuestionBlank::ScaleUp()
{
    Set(isScaledUp, true);
    // For as long as it is enlarged, a further tap neither enlarges it again nor shows another meaning.
    SetInteractable(false);
    // A repeated call starts the full 1.5 seconds afresh.
    CancelInvoke(SCALE_DOWN);
    Invoke(SCALE_DOWN, SCALE_UP_TIME, [this] { ScaleDown(); });
}

void QuestionBlank::ScaleDown()
{
    CancelInvoke(SCALE_DOWN);
    // A blank that isn't enlarged keeps its interactable state and emits nothing.
    if (std::exchange(isScaledUp, false)) {
        SetInteractable(true);
        emit changed();
    }
}

void QuestionBlank::OnClicked()
{
    if (isEmphasized && !puzzle)
        ScaleUp();
    LayoutLetterWithYomigana::OnClicked();
}

void QuestionBlank::PlayParticle(bool isOnlineBattle, bool keepDrawnPaths, DrawerType drawerType)
{
    // Outside a battle neither `keepDrawnPaths` nor `drawerType` matters: the burst is green.
    if (isOnlineBattle && !keepDrawnPaths)
        return;
    const QColor sideColor = drawerType == DrawerType::Opponent ? Theme::vermilion : Theme::blue;
    emit burst(isOnlineBattle ? sideColor : Theme::green);
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Attach);
}

float QuestionBlank::SlotHeight() const
{
    const float reading = ReadingLetterSize(static_cast<float>(Rect().width()), std::numeric_limits<float>::max(), 1);
    return std::max(static_cast<float>(Theme::textSmall), reading);
}

QList<bool> QuestionBlank::ArrowsPointOut() const
{
    return puzzle ? QList<bool>(puzzle->BeginsWithCentre.begin(), puzzle->BeginsWithCentre.end()) : QList<bool>();
}
