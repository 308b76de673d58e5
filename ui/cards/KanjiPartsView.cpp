/*
 * Keeps the level of disassembly with the components of that level, and redraws the square from
 * them. Each change of level goes through `showLevel`, which asks the square for a fresh model or,
 * at level 0, puts it back to rest. A touch on the model is followed from stroke to component,
 * which is emphasised and announced.
 */
#include "ui/cards/KanjiPartsView.h"

namespace {
constexpr int MAX_DISASSEMBLE_LEVEL = 10;
} // namespace

bool KanjiPartsView::CanDisassemble() const
{
    // At level 0 `currentSubRadicals` is empty, so a whole kanji counts as one that can be taken
    // apart without a look at its components.
    return !IsApart() || (disassembleLevel < MAX_DISASSEMBLE_LEVEL &&
                          BushuManager::Instance().IsAnySubRadicalsDisassemblable(currentSubRadicals));
}

void KanjiPartsView::showLevel(int level)
{
    disassembleLevel = std::max(level, 0);
    if (IsApart()) {
        currentSubRadicals = BushuManager::Instance().GetSubRadicals(square.Kanji(), disassembleLevel);
        LetterDisplay& display = square.ShowModel();
        display.Model().ShowRadicalColoredStrokeShape(currentSubRadicals);
        // The handler belongs to this one display, so each new level has to set it again.
        display.SetOnStrokeTouchedHandler([this](int strokeIndex) { onStrokeTouched(strokeIndex); });
    } else {
        currentSubRadicals.clear();
        square.ShowAtRest();
    }
    emit changed();
}

void KanjiPartsView::onStrokeTouched(int strokeIndex)
{
    LetterDisplay& display = *square.Display();
    const LetterPathChecker& letter = display.GetLetterPathChecker();
    // The index counts from 0 and `KakuGroup` from 1: index 0 is looked up as 1.
    const int kakuNo = letter.GetKakuIndexFromStrokeIndex(strokeIndex) + 1;
    for (const SubRadicalEntry& component : std::as_const(currentSubRadicals)) {
        if (!component.KakuGroup.contains(kakuNo))
            continue;
        for (const int stroke : letter.GetStrokeIndexes({component.KakuGroup.begin(), component.KakuGroup.end()}))
            display.Model().EmphasizeStrokeShape(stroke, component.ColorId);
        emit componentTouched(component.SubRadical);
        return;
    }
}

void KanjiPartsView::DeEmphasize()
{
    LetterDisplay* display = square.Display();
    // A kanji in print has no display, and the loop then ends before its first step.
    for (int stroke = 0; display && stroke < display->GetLetterPathChecker().GetNumTotalStrokes(); ++stroke)
        display->Model().DeEmphasizeStrokeShape(stroke);
}
