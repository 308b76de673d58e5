/// Letter frames on their own, for tests, pictures and benchmarks that want no screen around them.
#pragma once

#include "engine/look/Theme.h"
#include "engine/view/Stage.h"
#include "handwriting/frame/LetterFrame.h"
#include "tests/support/EngineTest.h"

#include <QQuickItem>
#include <QQuickWindow>

/// Hides whatever the booted game shows, and owns the frames that are put on the empty stage.
class BareFrames : public SceneObject {
public:
    explicit BareFrames(FrameLayoutType layout = FrameLayoutType::SINGLE_WITH_STRANGER)
    {
        for (QQuickItem* view : Stage::Instance().Root()->childItems())
            view->setVisible(false);
        Stage::Instance().Window()->setColor(Theme::ground);
        Layouter.Setup(layout, 0.3f);
    }

    /// Returns once the frame stands in its drawing position.
    LetterFrame& Deploy(const QString& kanji, FrameSetup setup = {})
    {
        auto* frame = new LetterFrame(this);
        setup.Layouter = &Layouter;
        frame->Setup(setup);
        frame->SetLetter(kanji);
        Stage::Instance().Show(frame);
        frame->ShiftToDrawingMode(0.3f);
        RunFor(0.4f);
        return *frame;
    }

    /// Shows an object's view in one rectangle of the stage.
    static void Place(SceneObject& object, const QRectF& area)
    {
        Stage::Instance().Show(&object);
        object.ViewItem()->setPosition(area.topLeft());
        object.ViewItem()->setSize(area.size());
    }

    LetterFrameLayouter Layouter;
};
