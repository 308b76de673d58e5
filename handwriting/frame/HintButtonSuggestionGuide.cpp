#include "handwriting/frame/HintButtonSuggestionGuide.h"

#include "engine/look/Theme.h"

namespace {

const QString CLOSE_CALL = u"CloseIfNotClosed"_s;

} // namespace

HintButtonSuggestionGuide::HintButtonSuggestionGuide(QObject* parent, QString messageKey, Qt::Alignment tail)
    : SceneObject(parent), key(std::move(messageKey)), tail(tail)
{
    SetActive(false);
}

void HintButtonSuggestionGuide::Init()
{
    IsAlreadyShown = false;
    CancelInvoke(CLOSE_CALL);
    Set(isOpen, false);
    clip.Pose(u"Disappear"_s, 0);
    SetActive(false);
}

void HintButtonSuggestionGuide::Open()
{
    IsAlreadyShown = true;
    Set(isOpen, true);
    SetActive(true);
    clip.PlayIn(u"Appear"_s, Theme::normalSeconds);
    CancelInvoke(CLOSE_CALL);
    Invoke(CLOSE_CALL, GuideDisplayTime, [this] { CloseIfNotClosed(); });
}

void HintButtonSuggestionGuide::CloseIfNotClosed()
{
    if (isOpen)
        Close();
}

void HintButtonSuggestionGuide::Close()
{
    CancelInvoke(CLOSE_CALL);
    Set(isOpen, false);
    clip.PlayOut(u"Disappear"_s, Theme::normalSeconds, [this] { SetActive(false); });
}
