/// A scene object that draws ribbons and sprites. Graphics form a tree under a DrawSurface, so an effect is just a
/// child that animates itself, draws itself and ends with its owner.
#pragma once

#include "engine/draw/Drawing.h"
#include "engine/scene/SceneObject.h"

class Graphic : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Graphic(QObject* parent);

    void DrawWithChildren(Drawing& drawing) const;

signals:
    /// This graphic or one below it looks different now.
    void redrawWanted();

protected:
    virtual void Draw(Drawing& /*drawing*/) const {}

    /// A tween that redraws after every step.
    void Animate(const QString& name, float seconds, Easing easing, std::function<void(float)> apply,
                 Handler onEnd = {});
    /// For the end of a tween or a delay.
    Handler DestroyHandler()
    {
        return [this] { Destroy(); };
    }
};

/// Whether a graphic, or any scene object, that is watched through a pointer is still in the game.
template <class T>
bool IsAlive(const QPointer<T>& object)
{
    return object && !object->IsDestroyed();
}
