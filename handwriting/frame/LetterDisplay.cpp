#include "handwriting/frame/LetterDisplay.h"

#include "core/media/SpriteManager.h"
#include "engine/look/RichText.h"
#include "engine/look/Theme.h"
#include "handwriting/frame/GuideLines.h"
#include "handwriting/frame/HintMessage.h"
#include "handwriting/ink/InkDisplay.h"

#include <QFontMetricsF>

namespace {

/// That of a phone's writing frame, for which pens and models are drawn.
constexpr float SIDE = 19;
constexpr int NUM_DASHES = 24;
constexpr float GUIDE_OPACITY = 0.2f;
/// Between a comment's balloon and the top of the strokes it names, in the model's units: clear of the ink's width.
constexpr float COMMENT_GAP = 0.8f;
/// How far the ink reaches either side of a stroke's centre line, from 0 to 1 across the square.
constexpr float INK_REACH = COMMENT_GAP / SIDE;
/// The places a comment's balloon is tried at, across each side of the square.
constexpr int COMMENT_STEPS = 24;

/// A comment's balloon as its view sizes it, in the view's units, and how wide its lines may grow for that.
struct CommentShape {
    QSizeF Size;
    qreal Measure = 0;
    /// The text as it is shown: with its breaks where it is set in lines of its own.
    QString Text;
};

/// Where a Japanese text breaks between its words when it holds no space: after a particle that ends a word of kanji
/// or katakana ("木に|もたれる").
QList<qsizetype> particleBreaks(const QString& text)
{
    static const QString PARTICLES = u"にをがはでへとのも"_s;
    QList<qsizetype> breaks;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const QChar::Script before = text[i - 1].script();
        if ((before == QChar::Script_Han || before == QChar::Script_Katakana) && PARTICLES.contains(text[i]))
            breaks << i + 1;
    }
    return breaks;
}

/// Its text at the body size in this many lines as even as its breaks allow; none where its text does not break so.
std::optional<CommentShape> commentShape(const QString& text, int lines)
{
    const QSizeF least = HintMessage::CommentSize(text);
    QFont font(Theme::uiFont);
    font.setPixelSize(Theme::textBody);
    font.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font);
    const qreal natural = std::ceil(metrics.horizontalAdvance(text)) + 1;
    qreal measure = std::min(natural, HintMessage::COMMENT_MEASURE);
    QString shown = text;
    if (lines > 1) {
        const QString kept = RichText::KeepParagraph(text);
        const QVariantList widths = RichText::Balance(kept, font, natural / lines + RichText::WidestRun(kept, font) / 2)
                                        .value(u"widths"_s)
                                        .toList();
        measure = 0;
        if (widths.size() == lines) {
            for (const QVariant& width : widths)
                measure = std::max(measure, std::ceil(width.toReal()) + 1);
        } else if (const QList<qsizetype> breaks = particleBreaks(text); lines == 2 && !breaks.isEmpty()) {
            // A text with no breaks of its own, in two lines at the particle that leaves them most even.
            qreal widest = std::numeric_limits<qreal>::max();
            for (const qsizetype at : breaks) {
                const qreal wide =
                    std::max(metrics.horizontalAdvance(text.left(at)), metrics.horizontalAdvance(text.mid(at)));
                if (wide < widest) {
                    widest = wide;
                    shown = text.left(at) + u'\n' + text.mid(at);
                }
            }
            measure = std::ceil(widest) + 1;
        } else {
            return std::nullopt;
        }
    } else if (natural > HintMessage::COMMENT_MEASURE) {
        return std::nullopt;
    }
    return CommentShape{QSizeF(std::max(least.width(), measure + 2 * HintMessage::TEXT_SIDE + 1),
                               std::max(least.height(), lines * HintMessage::LINE_HEIGHT * metrics.height() +
                                                            2 * HintMessage::TEXT_END)),
                        measure, shown};
}

/// How far a point lies from a rectangle, 0 inside it.
float distanceTo(const QRectF& rect, Vec2 point)
{
    const qreal dx = std::max({rect.left() - point.x, 0.0, point.x - rect.right()});
    const qreal dy = std::max({rect.top() - point.y, 0.0, point.y - rect.bottom()});
    return static_cast<float>(std::hypot(dx, dy));
}

} // namespace

LetterDisplay::LetterDisplay(QObject* parent)
    : SceneObject(parent), letter({}, SIDE), surface(new DrawSurface(this, SIDE)),
      model(new ModelDisplay(surface, letter))
{
    model->Comments.OnShow = [this](const QString& text, const KakuGroup& kakus, Vec2 position) {
        if (viewSide <= 0) {
            balloons
                .Add(HintMessage::Create(this, text, (position + Vec2(0, COMMENT_GAP)) / SIDE,
                                         HintMessage::FrameType::Over, true, HintMessage::COMMENT_SIZE))
                ->Open();
            return;
        }
        const CommentLayout layout = CommentPlace(kakus, text);
        HintMessage* balloon = HintMessage::Create(this, layout.Text, layout.Place, HintMessage::FrameType::Center,
                                                   true, HintMessage::COMMENT_SIZE);
        balloon->SetMeasure(layout.Measure);
        balloons.Add(balloon)->Open();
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

LetterDisplay::CommentLayout LetterDisplay::CommentPlace(const KakuGroup& kakus, const QString& text) const
{
    std::vector<Vec2> ink;
    for (const StrokePathChecker& stroke : letter.GetStrokes()) {
        const std::span<const Vec2> line = stroke.GetCenterLine();
        for (size_t i = 0; i < line.size(); ++i) {
            ink.push_back(line[i] / SIDE);
            // Points between far-apart centre points, so that a long straight line is not passed between them.
            if (i + 1 < line.size()) {
                const Vec2 step = (line[i + 1] - line[i]) / SIDE;
                const int parts = static_cast<int>(std::ceil(step.Length() / (INK_REACH / 2)));
                for (int part = 1; part < parts; ++part)
                    ink.push_back(line[i] / SIDE + step * (static_cast<float>(part) / static_cast<float>(parts)));
            }
        }
    }
    const Vec2 named = letter.GetKakuGroupCogPos(kakus).value_or(Vec2{}) / SIDE;
    // In fractions of the square, y up, centred on it; in one line, or in two or three where that finds more room.
    const qreal edge = HintMessage::Edge() / viewSide;
    CommentLayout best{{}, HintMessage::COMMENT_MEASURE, text};
    float bestScore = std::numeric_limits<float>::max();
    for (int lines = 1; lines <= 3; ++lines) {
        const std::optional<CommentShape> shape = commentShape(text, lines);
        if (!shape)
            continue;
        const QSizeF size = shape->Size / viewSide;
        const qreal spanX = std::max(0.0, 1 - size.width() - 2 * edge);
        const qreal spanY = std::max(0.0, 1 - size.height() - 2 * edge);
        for (int i = 0; i <= COMMENT_STEPS; ++i) {
            for (int j = 0; j <= COMMENT_STEPS; ++j) {
                const Vec2 centre{static_cast<float>(-spanX / 2 + spanX * i / COMMENT_STEPS),
                                  static_cast<float>(-spanY / 2 + spanY * j / COMMENT_STEPS)};
                const QRectF body(centre.x - size.width() / 2, centre.y - size.height() / 2, size.width(),
                                  size.height());
                // How deep the ink reaches into it, summed over its points; then how far it is from the strokes it
                // names, and a little for each line more.
                float covered = 0;
                for (const Vec2 point : ink)
                    covered += std::max(0.0f, INK_REACH - distanceTo(body, point));
                const float score = covered * 100 + distanceTo(body, named) + 0.1f * static_cast<float>(lines - 1);
                if (score < bestScore) {
                    bestScore = score;
                    best = {centre, shape->Measure, shape->Text};
                }
            }
        }
    }
    return best;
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
