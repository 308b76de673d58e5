#include "handwriting/frame/LetterDisplay.h"

#include "core/media/SpriteManager.h"
#include "handwriting/frame/GuideLines.h"
#include "handwriting/frame/HintMessage.h"
#include "handwriting/ink/InkDisplay.h"

namespace {

/// That of a phone's writing frame, for which pens and models are drawn.
constexpr float SIDE = 19;
constexpr int NUM_DASHES = 24;
constexpr float GUIDE_OPACITY = 0.2f;
/// Between a comment's balloon and the top of the strokes it names, in the model's units: clear of the ink's width.
constexpr float COMMENT_GAP = 0.8f;

} // namespace

LetterDisplay::LetterDisplay(QObject* parent)
    : SceneObject(parent), letter({}, SIDE), surface(new DrawSurface(this, SIDE)),
      model(new ModelDisplay(surface, letter))
{
    model->Comments.OnShow = [this](const QString& text, const KakuGroup& /*kakus*/, Vec2 position) {
        balloons
            .Add(HintMessage::Create(this, text, (position + Vec2(0, COMMENT_GAP)) / SIDE, HintMessage::FrameType::Over,
                                     true, HintMessage::COMMENT_SIZE))
            ->Open();
    };
}

bool LetterDisplay::SetLetter(const QString& kanji)
{
    const bool hasModel = letter.SetLetter(kanji);
    model->Reset();
    model->WriteInk = {};
    balloons.DestroyAll();
    if (ink)
        ink->Destroy();
    emit changed();
    return hasModel;
}

void LetterDisplay::PlayStrokeOrder(Handler onShown)
{
    model->ShowGuide();
    model->ShowAllCorrectStrokes(std::move(onShown));
}

void LetterDisplay::WriteStrokeOrder(Handler onShown)
{
    model->ShowAllCorrectStrokes(std::move(onShown));
}

void LetterDisplay::SetStrokeOrderPen(const QString& pen)
{
    model->WriteInk = [written = QPointer(&replaceInk(pen))](int segment, float share) {
        if (written)
            written->WriteModelSegment(segment, share);
    };
}

void LetterDisplay::ShowWritten(const QString& pen)
{
    replaceInk(pen).WriteModel();
}

InkDisplay& LetterDisplay::replaceInk(const QString& pen)
{
    if (ink)
        ink->Destroy();
    auto* written = new InkDisplay(surface, letter, {.Pen = pen, .FrameWidth = SIDE});
    ink = written;
    return *written;
}

void LetterDisplay::SetPaper(const QString& paperType)
{
    Set(paperPicture, SpriteManager::GetLetterFrameBase(paperType));
    if (guideLines)
        guideLines->Destroy();
    if (GuideLines::SuitPaper(paperType)) {
        auto* lines = new GuideLines(surface, NUM_DASHES);
        lines->SetLook(GUIDE_OPACITY, 1);
        guideLines = lines;
    }
}

void LetterDisplay::SetOnStrokeTouchedHandler(std::function<void(int)> handler)
{
    onStrokeTouched = std::move(handler);
    emit changed();
}

void LetterDisplay::OnTapped(float x, float y)
{
    if (letter.HasLetter())
        RunHandler(onStrokeTouched, letter.GetClosestStrokeIndex(Vec2{x - 0.5f, 0.5f - y} * SIDE));
}
