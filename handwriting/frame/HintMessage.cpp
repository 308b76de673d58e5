#include "handwriting/frame/HintMessage.h"

#include "core/MenuStringManager.h"
#include "core/ParamTable.h"
#include "engine/look/Theme.h"
#include "engine/view/Stage.h"

namespace {

constexpr float DISAPPEAR_TIME = 1;
constexpr int LONG_TEXT_LENGTH = 10;

} // namespace

HintMessage* HintMessage::CreateAndShow(QObject* parent, const QString& message, Vec2 relativePosition, FrameType type,
                                        bool usePlainText)
{
    auto* balloon = new HintMessage(parent);
    balloon->Setup(message, relativePosition, type, DEFAULT_DISPLAY_TIME, usePlainText, false, DEFAULT_SIZE);
    balloon->OpenOnStage();
    return balloon;
}

HintMessage* HintMessage::Create(QObject* parent, const QString& message, Vec2 relativePosition, FrameType type,
                                 bool usePlainText, float relativeSize)
{
    QSizeF scaled = DEFAULT_SIZE * relativeSize;
    if ((usePlainText ? message : UiText(message)).size() >= LONG_TEXT_LENGTH)
        scaled.rheight() *= 1.5;
    auto* balloon = new HintMessage(parent);
    balloon->Setup(message, relativePosition, type, DEFAULT_DISPLAY_TIME, usePlainText, false, scaled);
    return balloon;
}

HintMessage::HintMessage(QObject* parent) : SceneObject(parent)
{
    SetSortingLayer(SortingLayer::DrawContents, ParamTable::DRAW_CONTENTS_MESSAGE);
}

void HintMessage::Setup(const QString& message, Vec2 relativePosition, FrameType type, float displayTime,
                        bool usePlainText, bool closable, QSizeF balloonSize)
{
    key = usePlainText ? QString() : message;
    plainText = usePlainText ? message : QString();
    place = {0.5 + relativePosition.x, 0.5 - relativePosition.y};
    // The balloon reaches toward the middle of the screen.
    pivot = type == FrameType::Center ? QPointF(0.5, 0.5) : QPointF(relativePosition.x < 0 ? 0.1 : 0.9, 1);
    size = balloonSize;
    guideDisplayTime = displayTime;
    isClosable = closable;
    emit changed();
}

void HintMessage::KeepOff(Vec2 centre, Vec2 halfSize, bool raised)
{
    Set(isRaised, raised);
    Set(keepOff, QRectF(0.5 + centre.x - halfSize.x, 0.5 - centre.y - halfSize.y, 2 * halfSize.x, 2 * halfSize.y));
}

void HintMessage::Open()
{
    clip.PlayIn(u"Appear"_s, Theme::normalSeconds);
    Invoke(u"Close"_s, guideDisplayTime, [this] { Close(); });
}

void HintMessage::OpenOnStage()
{
    Stage::Instance().Show(this);
    Open();
}

void HintMessage::Close()
{
    if (isClosing)
        return;
    Set(isClosing, true);
    clip.PlayOut(u"Disappear"_s, DISAPPEAR_TIME, [this] {
        Destroy();
        RunHandler(OnMessageShownHandler);
    });
}
