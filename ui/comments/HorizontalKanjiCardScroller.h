/// A row of cards in which the one nearest the middle is larger and, once auto-play is on, replays itself once.
#pragma once

#include "ui/comments/HorizontalKanjiCard.h"

class HorizontalKanjiCardScroller : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(HorizontalKanjiCardScrollerLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ObjectList* Cards MEMBER Cards CONSTANT)
    /// The index of the card nearest the middle, as the view finds it.
    Q_PROPERTY(int centerIndex MEMBER centerIndex NOTIFY changed)

public:
    using SceneObject::SceneObject;

    /// Of a card that is this many card widths from the middle.
    Q_INVOKABLE static float ScaleAt(float distance) { return 1.5f - 0.5f * std::min(std::abs(distance), 1.0f); }

    ObjectList* Cards = new ObjectList(this);
    bool IsAutoPlayEnabled = false;

private:
    void Update(float /*seconds*/) override
    {
        HorizontalKanjiCard* card =
            IsAutoPlayEnabled ? Cards->Items<HorizontalKanjiCard>().value(centerIndex) : nullptr;
        if (card && !card->HasOncePlayedStrokeAnimation())
            card->PlayStrokeAnimationWhenReady();
    }

    int centerIndex = 0;
};
