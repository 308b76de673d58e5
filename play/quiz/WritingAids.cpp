#include "play/quiz/WritingAids.h"

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "engine/view/PointerInput.h"
#include "handwriting/pen/PathDrawer.h"
#include "play/quiz/CourseRules.h"
#include "play/quiz/QuestionPanel.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/sentence/LayoutLetterWithYomigana.h"

namespace {

/// Of the frame's width.
constexpr float BUTTON_RELATIVE_WIDTH = 0.18f;
/// A balloon keeps the theme's margin from the screen's side.
constexpr qreal BALLOON_EDGE = Theme::margin;
/// The frame's paper reaches a 48th of its side beyond it; a balloon keeps this much more air from it and the plate.
constexpr qreal PAPER_SHARE = 1.0 / 48;
constexpr qreal AIR = 8;
/// A balloon on the plate keeps this much of it under its body, as the plate's letters do.
constexpr qreal RIM_AIR = Theme::gap;
/// Of a letter's square, the air under its ink.
constexpr qreal LETTER_FOOT = 0.05;
/// A balloon beside the frame wraps to no less than this width.
constexpr qreal MIN_GUIDE_WIDTH = 240;
/// A balloon under a button beside the frame wraps to no less than this width.
constexpr qreal MIN_COLUMN_GUIDE_WIDTH = 160;

void openOnce(HintButtonSuggestionGuide& guide)
{
    if (!guide.IsAlreadyShown)
        guide.Open();
}

} // namespace

WritingAids::WritingAids(QuestionPanel& questionPanel)
    : SceneObject(&questionPanel), panel(questionPanel),
      eraseGuide(new HintButtonSuggestionGuide(this, u"ERASE_BUTTON_SUGGESTION"_s, Qt::AlignBottom | Qt::AlignLeft)),
      hintGuide(new HintButtonSuggestionGuide(this, u"HINT_BUTTON_SUGGESTION"_s, Qt::AlignBottom | Qt::AlignRight)),
      addToLibraryGuide(
          new HintButtonSuggestionGuide(this, u"ADD_TO_LIBRARY_SUGGESTION"_s, Qt::AlignTop | Qt::AlignRight))
{
    SetSortingLayer(SortingLayer::DrawContents, ParamTable::DRAW_CONTENTS_MESSAGE - 1);
    hintButton->OnClickedHandler = [this] { showHint(); };
    addToLibraryButton->OnClickedHandler = [this] { emit addToLibraryRequested(); };
    eraseButton->OnClickedHandler = [this] {
        if (LetterFrame* frame = panel.Cycle->GetCurrentMyLetterFrame())
            frame->EraseDrawnLetter();
    };
    Reset();
}

void WritingAids::Reset()
{
    isEraseButtonUsable = false;
    for (PushButton* button : {eraseButton, hintButton, addToLibraryButton})
        button->Hide();
    for (HintButtonSuggestionGuide* guide : {eraseGuide, hintGuide, addToLibraryGuide})
        guide->Init();
}

bool WritingAids::IsOnAnyButton(QPointF point) const
{
    return std::ranges::any_of(std::array{eraseRect, hintRect, addToLibraryRect},
                               [point](const QRectF& rect) { return rect.contains(point); });
}

QList<QRectF> WritingAids::ShownRects() const
{
    QList<QRectF> shown;
    for (const auto& [button, rect] : {std::pair{eraseButton, eraseRect}, std::pair{hintButton, hintRect},
                                       std::pair{addToLibraryButton, addToLibraryRect}}) {
        if (button->IsShowing())
            shown << rect;
    }
    QList<const HintButtonSuggestionGuide*> guides{eraseGuide, hintGuide, addToLibraryGuide};
    if (const QuestionPlate* plate = panel.Cycle->Plate())
        guides << plate->TranslationGuide() << plate->RefreshGuide();
    for (const HintButtonSuggestionGuide* guide : guides) {
        if (const std::optional<QRectF> rect = guide->ShownRect())
            shown << *rect;
    }
    return shown;
}

QRectF WritingAids::onScreen(QRectF button) const
{
    // Under kana tiles, which lengthen the frame's area, the library button still shows whole.
    button.moveBottom(std::min(button.bottom(), qreal(panel.GetPanelHeight()) - SCREEN_EDGE));
    return button;
}

void WritingAids::placeButtons()
{
    // Where the frame leaves room at both its sides, as on a tablet, the buttons stand beside its corners rather than
    // on them, clear of the sentence above. Beside a frame that has room on one side only, as a battle's, the erase
    // button stands beside its top corner on the side that holds it, the left first, level with the frame's top as far
    // as the sentence above leaves it: on the frame it would hide the writing there. Where neither side holds it, it
    // stands on the frame's corner as the hint and the library buttons do, at the top left where the writing starts,
    // or in a battle, whose frame carries my tab there and has no hint, at the top right.
    const qreal gap = Theme::gap / 2.0;
    const qreal leftRoom = frameRect.left() - gap - SCREEN_EDGE;
    const qreal rightRoom = panel.GetPanelWidth() - frameRect.right() - gap - SCREEN_EDGE;
    // Beside the frame the eraser, at the corner where the tab is and the writing starts, keeps clear of the paper,
    // which reaches beyond the frame.
    const qreal paper = PAPER_SHARE * frameRect.width() + AIR;
    const auto roomBeside = [&](bool isLeft) {
        return (isLeft ? frameRect.left() : panel.GetPanelWidth() - frameRect.right()) - paper - SCREEN_EDGE;
    };
    const bool beside = std::min(leftRoom, rightRoom) >= Theme::touchSize;
    qreal size = BUTTON_RELATIVE_WIDTH * frameRect.width();
    if (!beside) {
        const qreal top = panel.PlateRect().bottom() + AIR;
        const auto onCorner = [&](QPointF corner) {
            const qreal x = std::max(gap, std::min(corner.x() - size / 2, panel.GetPanelWidth() - size - gap));
            return QRectF(x, std::max(top, corner.y() - size / 2), size, size);
        };
        const auto besideTop = [&](bool isLeft) {
            const qreal room = roomBeside(isLeft);
            const qreal side = std::min(size, room);
            const qreal x = isLeft ? frameRect.left() - paper - side : frameRect.right() + paper;
            return room >= Theme::touchSize
                       ? std::optional(QRectF(x, std::max(top, frameRect.top() - side / 2), side, side))
                       : std::nullopt;
        };
        std::optional<QRectF> eraser = besideTop(true);
        if (!eraser)
            eraser = besideTop(false);
        Set(eraseRect, eraser.value_or(onCorner(panel.IsBattle() ? frameRect.topRight() : frameRect.topLeft())));
        Set(hintRect, onCorner(frameRect.topRight()));
        Set(addToLibraryRect, onScreen(onCorner(frameRect.bottomRight())));
        return;
    }
    size = std::min({size, rightRoom, leftRoom});
    const qreal right = frameRect.right() + gap;
    const qreal eraser = std::max(Theme::touchSize + 0.0, std::min(size, roomBeside(true)));
    Set(eraseRect,
        QRectF(std::max(SCREEN_EDGE + 0.0, frameRect.left() - paper - eraser), frameRect.top(), eraser, eraser));
    Set(hintRect, QRectF(right, frameRect.top(), size, size));
    Set(addToLibraryRect, onScreen(QRectF(right, frameRect.bottom() - size, size, size)));
}

void WritingAids::placeTranslationGuide()
{
    // Its tail points up at the sentence from under the plate's rim, clear of it, where the band under the plate
    // holds the tail too; else it reaches over the rim, at least half of it on the plate however far the balloon
    // bobs away, so that its tip never rests on the rim's edge. Its body keeps off the plate and the paper.
    const qreal paper = PAPER_SHARE * frameRect.width() + AIR;
    paperTop = frameRect.top() - PAPER_SHARE * frameRect.width();
    placeTranslationChip();
    const qreal under = panel.PlateRect().bottom() + AIR;
    const bool isTailClear = frameRect.top() - paper - under - Theme::balloonTail >= GUIDE_BODY_HEIGHT;
    const qreal overRim = panel.PlateRect().bottom() + Theme::balloonTail / 2.0 - HintButtonSuggestionGuide::BOB_HEIGHT;
    const qreal top = isTailClear ? under + Theme::balloonTail : overRim;
    const qreal tip = top - Theme::balloonTail;
    const qreal band = frameRect.top() - paper - top;
    const auto room = [tip](qreal left, qreal width, qreal height) {
        return QRectF(left, tip, width, height + Theme::balloonTail);
    };
    if (QuestionPlate* plate = panel.Cycle->Plate())
        plate->TranslationGuide()->SetTail(Qt::AlignTop | Qt::AlignHCenter);
    if (band >= GUIDE_BODY_HEIGHT) {
        const QRectF over = room(frameRect.left(), frameRect.width(), band);
        Set(translationGuideRoom, isTailClear ? over : tailOffText(over));
        return;
    }
    // Beside the frame, on its wider side.
    const qreal rightStart = frameRect.right() + paper;
    const qreal leftRoom = frameRect.left() - paper - BALLOON_EDGE;
    const qreal rightRoom = panel.GetPanelWidth() - BALLOON_EDGE - rightStart;
    const qreal height = frameRect.bottom() - top;
    if (std::max(leftRoom, rightRoom) >= MIN_GUIDE_WIDTH)
        Set(translationGuideRoom,
            leftRoom > rightRoom ? room(BALLOON_EDGE, leftRoom, height) : room(rightStart, rightRoom, height));
    else
        Set(translationGuideRoom, room(frameRect.left(), frameRect.width(), GUIDE_BODY_HEIGHT));
}

QRectF WritingAids::tailOffText(const QRectF& room) const
{
    QuestionPlate* plate = panel.Cycle->Plate();
    if (!plate)
        return room;
    // The texts at the plate's foot that the tip reaches as the balloon bobs up to the top of its room, with a tail's
    // half and air to either side, where the tail would cross them.
    const QPointF corner = panel.PlateRect().topLeft();
    const qreal clear = Theme::balloonTail / 2.0 + AIR;
    QList<QRectF> texts{plate->NoteRect().translated(corner)};
    for (const LayoutPlateElement* cell : plate->LayoutElements()) {
        texts << cell->Rect().translated(corner);
        if (const auto* kanji = qobject_cast<const LayoutLetterWithYomigana*>(cell))
            texts << kanji->ReadingRect().translated(corner);
    }
    QList<std::pair<qreal, qreal>> blocked;
    for (const QRectF& text : std::as_const(texts)) {
        if (!text.isEmpty() && text.bottom() > room.top() - AIR)
            blocked.append({text.left() - clear, text.right() + clear});
    }
    const auto isClear = [&blocked](qreal x) {
        return std::ranges::none_of(blocked, [x](const auto& span) { return x > span.first && x < span.second; });
    };
    HintButtonSuggestionGuide& guide = *plate->TranslationGuide();
    const qreal width = std::min(room.width(), guide.SizeIn(room.width()).width());
    // The tail in the balloon's middle, or a tail's inset from its left or right side; the nearest to the room's
    // middle of the places clear of the texts, the middle itself first.
    QList<qreal> places{room.center().x()};
    for (const auto& [left, right] : std::as_const(blocked))
        places << left << right;
    const std::array<std::pair<Qt::Alignment, qreal>, 3> tails{{{Qt::AlignHCenter, width / 2},
                                                                {Qt::AlignLeft, qreal(Theme::balloonTailInset)},
                                                                {Qt::AlignRight, width - Theme::balloonTailInset}}};
    std::optional<std::pair<qreal, std::pair<Qt::Alignment, qreal>>> best;
    for (const auto& tail : tails) {
        for (const qreal place : std::as_const(places)) {
            const qreal x = std::clamp(place, room.left() + tail.second, room.right() - width + tail.second);
            if (isClear(x) && (!best || std::abs(x - room.center().x()) < std::abs(best->first - room.center().x())))
                best = {x, tail};
        }
    }
    if (!best)
        return room;
    guide.SetTail(Qt::AlignTop | best->second.first);
    return {best->first - best->second.second, room.top(), width, room.height()};
}

qreal WritingAids::TranslationDrop(qreal band, qreal chipHeight)
{
    return std::clamp((band - chipHeight - Theme::cardShadow) / 2, 0.0, Theme::gap / 2.0);
}

void WritingAids::placeTranslationChip()
{
    const QuestionPlate* plate = panel.Cycle->Plate();
    TranslationFrame* chip = plate ? plate->Translation() : nullptr;
    if (chip != placedChip) {
        if (placedChip)
            disconnect(placedChip, nullptr, this, nullptr);
        placedChip = chip;
        // Its height follows its text.
        if (chip)
            connect(chip, &SceneObject::changed, this, &WritingAids::placeTranslationChip);
    }
    if (chip)
        chip->SetDrop(TranslationDrop(paperTop - panel.PlateRect().bottom(), chip->Height()));
}

QRectF WritingAids::guideRoom(HintButtonSuggestionGuide& guide, const QRectF& button, bool isTailRight) const
{
    const Qt::Alignment side = isTailRight ? Qt::AlignRight : Qt::AlignLeft;
    guide.SetTail(Qt::AlignBottom | side);
    guide.SetCompact(false);
    const QRectF above = guideRoomAbove(guide, button, isTailRight);
    guide.SetReach(tailReach(above, button));
    if (above.bottom() - above.top() >= GUIDE_HEIGHT && above.width() >= MIN_GUIDE_WIDTH)
        return above;
    guide.SetReach(0);
    // Under the button, in the column beside the frame, its tail up at it, where that is wide enough for short lines.
    const qreal paper = PAPER_SHARE * frameRect.width() + AIR;
    const QRectF column = isTailRight ? QRectF(QPointF(frameRect.right() + paper, button.bottom()),
                                               QPointF(panel.GetPanelWidth() - BALLOON_EDGE, frameRect.bottom()))
                                      : QRectF(QPointF(BALLOON_EDGE, button.bottom()),
                                               QPointF(frameRect.left() - paper, frameRect.bottom()));
    if (column.width() < MIN_COLUMN_GUIDE_WIDTH)
        return above;
    guide.SetTail(Qt::AlignTop | side);
    // A column narrower than a balloon beside the frame wants holds its text in fewer lines at the small size.
    guide.SetCompact(column.width() < MIN_GUIDE_WIDTH);
    return column;
}

qreal WritingAids::tailReach(const QRectF& room, const QRectF& button) const
{
    // From a body on the plate the tail reaches over the rim by at least half its length however far the balloon
    // bobs, so that its tip never rests on the rim's edge, and at most by as much more as it bobs, short of the
    // button.
    const qreal rim = panel.PlateRect().bottom();
    if (room.bottom() >= rim + Theme::balloonTail / 2.0 + HintButtonSuggestionGuide::BOB_HEIGHT)
        return 0;
    const qreal tip = std::min(button.top(), rim + Theme::balloonTail / 2.0 + HintButtonSuggestionGuide::BOB_HEIGHT);
    return std::max(0.0, tip - room.bottom());
}

QRectF WritingAids::guideRoomAbove(const HintButtonSuggestionGuide& guide, const QRectF& button, bool isTailRight) const
{
    const QRectF plate = panel.PlateRect();
    const qreal bottom = button.top();
    // The tail stands at the button's middle, a tail's inset from the balloon's side.
    const qreal tailSide = button.center().x() + (isTailRight ? Theme::balloonTailInset : -Theme::balloonTailInset);
    const qreal near = std::clamp<qreal>(tailSide, BALLOON_EDGE, panel.GetPanelWidth() - BALLOON_EDGE);
    const qreal far = isTailRight ? BALLOON_EDGE : panel.GetPanelWidth() - BALLOON_EDGE;
    const auto between = [](qreal a, qreal b, qreal top, qreal bottom) {
        return QRectF(QPointF(std::min(a, b), top), QPointF(std::max(a, b), bottom));
    };
    const qreal top = plate.bottom() + AIR;
    if (bottom - top >= GUIDE_HEIGHT)
        return between(near, far, top, bottom);
    // On the plate, above its rim and within its sides, beside every letter that reaches down to where the balloon
    // would stand, as tall as its lines are across the screen: its text breaks there as evenly as anywhere, where a
    // column beside the frame may leave a word alone on a line. Its body stays wholly on the plate, the gap inside
    // its rim as low as it bobs, as the plate's own letters keep inside it: nearer, it would read as lying astride
    // the rim. Its tail reaches down at the button from there (see `tailReach`).
    const qreal foot = plate.bottom() - RIM_AIR + Theme::balloonTail;
    const qreal roomTop = foot - std::max<qreal>(GUIDE_HEIGHT, guide.SizeIn(std::abs(far - near)).height());
    const qreal inside = isTailRight ? std::min(near, plate.right() - AIR) : std::max(near, plate.left() + AIR);
    qreal end = isTailRight ? plate.left() + AIR : plate.right() - AIR;
    if (const QuestionPlate* sentence = panel.Cycle->Plate()) {
        for (const LayoutPlateElement* cell : sentence->LayoutElements()) {
            const QRectF rect = cell->Rect().translated(plate.topLeft());
            // A letter's ink ends short of its square's foot; its reading may spread wider than it.
            if (rect.isEmpty() || rect.bottom() - LETTER_FOOT * rect.height() <= roomTop)
                continue;
            QRectF box = rect;
            if (const auto* kanji = qobject_cast<const LayoutLetterWithYomigana*>(cell)) {
                const QRectF reading = kanji->ReadingRect().translated(plate.topLeft());
                if (!reading.isEmpty() && reading.bottom() > roomTop)
                    box |= reading;
            }
            end = isTailRight ? std::max(end, box.right() + AIR) : std::min(end, box.left() - AIR);
        }
    }
    // Where the letters leave too little of the plate, the gap it is, narrow as it may be.
    if (std::abs(inside - end) < MIN_GUIDE_WIDTH)
        return between(near, far, top, bottom);
    return between(inside, end, roomTop, foot);
}

void WritingAids::OnMyFrameShown()
{
    PlaceButtons();
    placeTranslationGuide();
    isEraseButtonUsable = !panel.IsYomiMode();
    SetButtonsEnabled(true);
}

void WritingAids::PlaceButtons()
{
    const auto corner = [this](FrameCorner which) {
        return CoordConverter::ConvRelPosToStagePos(panel.Layouter.GetCornerPosRel(false, which));
    };
    QRectF rect(corner(FrameCorner::TopLeft), corner(FrameCorner::BottomRight));
    // Kana tiles reach beyond the square, so the library button moves out of their way.
    if (panel.IsYomiMode())
        rect.setHeight(rect.height() * (1 + BUTTON_RELATIVE_WIDTH));
    Set(frameRect, rect);
    placeButtons();
}

void WritingAids::OfferTrainingAids()
{
    const CourseParam& course = panel.GetCourseParam();
    if (CourseRules::IsFourWordPuzzle(course))
        return;
    offerHint();
    if (course.Type != ParamTable::COURSE_TYPE_SPECIFIED_LETTER)
        addToLibraryButton->Appear();

    QuestionPlate& plate = *panel.Cycle->Plate();
    if (plate.HasEntryOfType(QuestionEntryType::REF_SUGGEST))
        plate.ShowRefreshButtonSuggestionGuide();
    if (plate.HasEntryOfType(QuestionEntryType::LIB_SUGGEST))
        openOnce(*addToLibraryGuide);
}

void WritingAids::offerHint()
{
    LetterFrame* frame = panel.Cycle->GetCurrentMyLetterFrame();
    if (!frame)
        return;
    const QuestionPlate& plate = *panel.Cycle->Plate();
    // A letter to trace is the question itself, so it does not depend on the hint button's setting.
    if (plate.IsPermanentHintMode()) {
        frame->ShowHint(true, true, StrokeTracer::TraceColor::BLUE);
    } else if (SettingManager::Instance().IsHintButtonEnabled()) {
        hintButton->Appear();
        if (plate.HasEntryOfType(QuestionEntryType::HINT_SUGGEST))
            ShowHintSuggestion();
    }
}

void WritingAids::ShowHintSuggestion()
{
    if (!hintButton->IsShowing())
        return;
    Set(hintGuideRoom, guideRoom(*hintGuide, hintRect, true));
    openOnce(*hintGuide);
}

void WritingAids::showHint()
{
    hintGuide->IsAlreadyShown = true;
    hintGuide->CloseIfNotClosed();
    if (LetterFrame* frame = panel.Cycle->GetCurrentMyLetterFrame())
        frame->ShowHint(false, true, StrokeTracer::TraceColor::BLUE);
}

void WritingAids::SetButtonsEnabled(bool enabled)
{
    for (PushButton* button : {eraseButton, hintButton, addToLibraryButton}) {
        if (enabled)
            button->EnableInteraction();
        else
            button->DisableInteraction();
    }
}

void WritingAids::HideButtons()
{
    panel.SetBackButtonEnabled(false);
    if (QuestionPlate* plate = panel.Cycle->Plate()) {
        if (panel.GetCourseParam().Classification != Classification::ByGenre)
            plate->HideRefreshButton();
        plate->HideSpeakSentenceButton();
        plate->DeEmphasizeMyCurrentBlank();
    }
    isEraseButtonUsable = false;
    SetButtonsEnabled(false);
    for (PushButton* button : {eraseButton, hintButton, addToLibraryButton})
        button->Disappear();
    for (HintButtonSuggestionGuide* guide : {eraseGuide, hintGuide, addToLibraryGuide})
        guide->CloseIfNotClosed();
    panel.Mode()->OnButtonsHidden();
}

void WritingAids::Update(float /*seconds*/)
{
    LetterFrame* frame = panel.Cycle->GetCurrentMyLetterFrame();
    if (!frame)
        return;
    updateEraseButton();
    // Not in the middle of a stroke, which the question would cut short.
    if (PointerInput::Instance().IsDown())
        return;
    if (frame->IsPenOnlyMode && std::exchange(frame->IsContinuousTouchDetected, false))
        suggestPenOnlyMode(false);
    else if (!frame->IsPenOnlyMode && frame->IsPenDetected && !std::exchange(isTurnOnPenOnlyModeSuggested, true))
        suggestPenOnlyMode(true);
}

void WritingAids::updateEraseButton()
{
    if (!isEraseButtonUsable || eraseButton->IsShowing() ||
        panel.Cycle->GetCurrentMyLetterFrame()->GetPathDrawer().GetNumDrawnPaths() == 0)
        return;
    if (panel.Cycle->Plate()->HasEntryOfType(QuestionEntryType::ERASER)) {
        Set(eraseGuideRoom, guideRoom(*eraseGuide, eraseRect, false));
        openOnce(*eraseGuide);
    }
    eraseButton->Appear();
}

void WritingAids::suggestPenOnlyMode(bool turnOn)
{
    ConfirmDialogManager& confirm = ConfirmDialogManager::Instance();
    if (confirm.ConfirmDialog.IsActive())
        return;
    const QString key = turnOn ? u"TURN_ON_PEN_ONLY_MODE_SUGGESTION"_s : u"TURN_OFF_PEN_ONLY_MODE_SUGGESTION"_s;
    confirm.Ask(UiText(key), [this, turnOn] {
        if (turnOn)
            SettingManager::Instance().TurnOnPenOnlyMode();
        else
            SettingManager::Instance().TurnOffPenOnlyMode();
        for (LetterFrame* frame : panel.Cycle->MyLetterFrames())
            frame->IsPenOnlyMode = turnOn;
    });
}
