/*
 * Sends redraw requests up the tree and drawing calls down it. Each graphic relays its signal to
 * its parent graphic until the root is reached, and the root's DrawWithChildren then visits the
 * whole tree.
 */
#include "engine/draw/Graphic.h"

Graphic::Graphic(QObject* parent) : SceneObject(parent)
{
    if (auto* owner = qobject_cast<Graphic*>(parent)) {
        connect(this, &Graphic::redrawWanted, owner, &Graphic::redrawWanted);
        connect(this, &Graphic::destroying, owner, &Graphic::redrawWanted);
        // Sent after connecting, so that a newly added child gets drawn.
        emit redrawWanted();
    }
}

void Graphic::DrawWithChildren(Drawing& drawing) const
{
    // Leaving here hides everything below this graphic too.
    if (IsDestroyed() || !IsActive())
        return;
    Draw(drawing);
    // Children add their shapes after their parent, in order of creation unless restacked.
    for (const QObject* child : children()) {
        if (const auto* graphic = qobject_cast<const Graphic*>(child))
            graphic->DrawWithChildren(drawing);
    }
}

void Graphic::Animate(const QString& name, float seconds, Easing easing, std::function<void(float)> apply,
                      Handler onEnd)
{
    // `apply` is moved into the step function, which keeps it for as long as the tween runs.
    const auto applyAndRedraw = [this, apply = std::move(apply)](float t) {
        apply(t);
        emit redrawWanted();
    };
    Tween(name, seconds, easing, applyAndRedraw, std::move(onEnd));
}
