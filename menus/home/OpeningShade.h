/// The curtain over the game's first moment: two sliding doors that part on the home screen.
#pragma once

#include "engine/Log.h"
#include "engine/look/Theme.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/view/Stage.h"

class OpeningShade : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OpeningShadeLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)

public:
    using SceneObject::SceneObject;

    void Play(float speed)
    {
        SetSortingLayer(SortingLayer::TopDialogContents, 2);
        Stage::Instance().Show(this);
        clips->Play(u"Show"_s, HOLD_SECONDS / speed, [this, speed] {
            isShowing = false;
            clips->PlayOut(u"Open"_s, Theme::slowSeconds / speed, [this] {
                Stage::Instance().Hide(this);
                Log::Info(u"Home screen is ready"_s);
            });
        });
    }
    /// Until the doors begin to part.
    bool IsShowing() const { return isShowing; }

private:
    static constexpr float HOLD_SECONDS = 0.1f;

    ClipPlayer* clips = new ClipPlayer(this, 1);
    bool isShowing = true;
};
