/// Anything that lives on the frame clock: it gets a first-frame and a per-frame call, runs delayed calls and tweens
/// that die with it, can be switched off with all its children, and may be shown by a View.
#pragma once

#include "engine/Handler.h"
#include "engine/Text.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <vector>

class QQuickItem;

/// What covers what on the stage, back to front. Panels, with all that their views hold; what plays over a screen:
/// ink, balloons, emotes and notices; the dialogs, each over its own shade, the last opened in front, so that nothing
/// of the screen below shows through a modal one; then what must be seen over any dialog: a tutorial, which points
/// into them, the pages that a dialog's link opens, and the opening curtain. Within a layer the order decides, then
/// who came to the front last.
enum class SortingLayer {
    HiddenLayer,
    Default,
    DrawContents,
    Dialogs,
    TopDialogContents,
};

enum class Easing { Linear, Smooth };

class SceneObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool IsActive READ IsActiveInHierarchy NOTIFY activeChanged)
    Q_PROPERTY(double Depth READ Depth NOTIFY depthChanged)

public:
    explicit SceneObject(QObject* parent = nullptr);
    ~SceneObject() override;

    /// An inactive object and its children get no Start or Update and have no view. Delayed calls and tweens go on.
    void SetActive(bool active);
    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const;

    /// Stops the object and its children now and deletes them later, so it is safe from their own callbacks.
    void Destroy();
    bool IsDestroyed() const { return isDestroyed; }

    /// Runs `call` after `seconds`, in a later frame at the earliest. Several calls may share a name.
    void Invoke(const QString& name, float seconds, Handler call);
    /// Runs `step` after every `seconds` (0: every frame) until it answers false. Replaces what has this name.
    void Repeat(const QString& name, float seconds, std::function<bool()> step);
    /// Gives `apply` a value rising to 1 over `seconds`, and runs `onEnd` in the frame after it got there.
    /// Replaces what has this name.
    void Tween(const QString& name, float seconds, Easing easing, std::function<void(float)> apply, Handler onEnd = {});
    /// These three cover delayed calls, repeats and tweens alike.
    bool IsInvoking(const QString& name) const;
    void CancelInvoke(const QString& name);
    void CancelAllInvokes();

    void SetSortingLayer(SortingLayer layer, int order = 0);
    void BringToFront();
    double Depth() const;

    /// The root item of the view that shows this object now, if any.
    QQuickItem* ViewItem() const;
    /// Where the item with this `objectName` in the object's view lies on the stage (panel units, y down).
    std::optional<QRectF> RectOf(const QString& itemName) const;

signals:
    /// The NOTIFY signal for a subclass's properties. One that changes every frame deserves a signal of its own.
    void changed();
    void activeChanged();
    void depthChanged();
    /// Views and lists let go of the object.
    void destroying();

protected:
    /// The first frame in which the object is active.
    virtual void Start() {}
    virtual void Update(float /*seconds*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// From now on the object is active or not whatever its parent is.
    void IgnoreParentActivity() { followsParent = false; }

    /// Assigns a property's field and announces a difference.
    template <class Field, class Value>
    void Set(Field& field, Value&& value)
    {
        if (field == value)
            return;
        field = std::forward<Value>(value);
        emit changed();
    }

private:
    friend class FrameClock;
    friend class View;
    struct Task;

    void schedule(const QString& name, float seconds, bool repeats, std::function<bool()> step);
    void startIfDue();
    void runFrame(float seconds);
    void runTasks();
    void retire();

    std::vector<std::shared_ptr<Task>> tasks;
    QPointer<QObject> viewItem;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    int frontTicket = 0;
    bool isActive = true;
    bool followsParent = true;
    bool hasStarted = false;
    bool isDestroyed = false;

    static inline int lastFrontTicket = 0;
};
