/// A group of buttons that slides in and out sideways, and is active only while some of it can be seen.
/// SlidingGroup.qml shows it.
#pragma once

#include "engine/look/Theme.h"
#include "engine/scene/ClipPlayer.h"

class ButtonBase : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBaseLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(int Direction READ Direction NOTIFY changed)

public:
    enum class Side { Left = -1, Right = 1 };

    explicit ButtonBase(QObject* parent) : SceneObject(parent) { SetActive(false); }

    /// A group that is still on its way out turns back.
    void AppearFrom(Side from)
    {
        if (std::exchange(isShown, true))
            return;
        Set(side, from);
        SetActive(true);
        clips->PlayIn(u"Appear"_s, Theme::normalSeconds, [this] { RunHandler(OnAppearedHandler); });
    }
    void DisappearTo(Side to)
    {
        if (!std::exchange(isShown, false))
            return;
        Set(side, to);
        clips->PlayOut(u"Disappear"_s, Theme::normalSeconds, [this] { SetActive(false); });
    }
    void ShowAtOnce()
    {
        isShown = true;
        SetActive(true);
        clips->Pose(u"Appear"_s, 1);
    }

    int Direction() const { return static_cast<int>(side); }

    Handler OnAppearedHandler;

private:
    ClipPlayer* clips = new ClipPlayer(this);
    Side side = Side::Left;
    bool isShown = false;
};
