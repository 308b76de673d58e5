/*
 * Ties an object to the frame clock and runs its timed work. Delayed calls, repeats and tweens all
 * become tasks in one list; each frame the clock calls startIfDue, then runFrame, which updates
 * the object and runs the tasks that are due. Cancelling only marks a task as over, and a later
 * run erases it. Destroying retires the object and its descendants at once and leaves the deletion
 * to the event loop.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Vec2.h"
#include "engine/scene/FrameClock.h"
#include "engine/view/Items.h"

#include <QQuickItem>

// Shared between the object's list and the copy that runTasks walks, so a cancellation shows in
// both.
struct SceneObject::Task {
    QString name;
    double dueTime;
    qint64 madeInFrame;
    float interval;
    bool repeats;
    std::function<bool()> step;
    bool isOver = false;
};

SceneObject::SceneObject(QObject* parent) : QObject(parent), frontTicket(++lastFrontTicket)
{
    FrameClock::Instance().objects.push_back(this);
}

SceneObject::~SceneObject()
{
    // For an object deleted without Destroy, for instance by its parent; after Destroy it does
    // nothing.
    retire();
}

void SceneObject::Destroy()
{
    if (isDestroyed)
        return;
    retire();
    for (SceneObject* child : findChildren<SceneObject*>())
        child->retire();
    deleteLater();
}

void SceneObject::retire()
{
    // Set first, so that a `destroying` listener that calls Destroy again returns at once.
    if (std::exchange(isDestroyed, true))
        return;
    CancelAllInvokes();
    if (FrameClock::Exists()) {
        // Leaves a null instead of erasing, as the clock may be walking the list. The search
        // relies on the constructor's entry and starts at the back, where the newest objects are.
        auto& objects = FrameClock::Instance().objects;
        *std::find(objects.rbegin(), objects.rend(), this) = nullptr;
    }
    emit destroying();
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(isActive, active) == active)
        return;
    const QList<SceneObject*> family = findChildren<SceneObject*>();
    // Guarded pointers, because a listener may delete descendants while the signals go out.
    const QList<QPointer<SceneObject>> descendants(family.begin(), family.end());
    emit activeChanged();
    for (const QPointer<SceneObject>& descendant : descendants) {
        if (descendant)
            emit descendant->activeChanged();
    }
}

bool SceneObject::IsActiveInHierarchy() const
{
    if (!isActive || isDestroyed)
        return false;
    // Plain QObjects in between are passed over; the nearest scene object above answers for the
    // rest of the chain.
    for (QObject* ancestor = parent(); ancestor && followsParent; ancestor = ancestor->parent()) {
        if (const auto* owner = qobject_cast<SceneObject*>(ancestor))
            return owner->IsActiveInHierarchy();
    }
    return true;
}

void SceneObject::schedule(const QString& name, float seconds, bool repeats, std::function<bool()> step)
{
    if (isDestroyed)
        return;
    const FrameClock& clock = FrameClock::Instance();
    tasks.push_back(std::make_shared<Task>(
        Task{name, clock.Time() + seconds, clock.FrameCount(), seconds, repeats, std::move(step)}));
}

void SceneObject::Invoke(const QString& name, float seconds, Handler call)
{
    schedule(name, seconds, false, [call = std::move(call)] {
        RunHandler(call);
        return false;
    });
}

void SceneObject::Repeat(const QString& name, float seconds, std::function<bool()> step)
{
    CancelInvoke(name);
    schedule(name, seconds, true, std::move(step));
}

void SceneObject::Tween(const QString& name, float seconds, Easing easing, std::function<void(float)> apply,
                        Handler onEnd)
{
    Repeat(name, 0, [=, this, t = 0.0f, apply = std::move(apply), onEnd = std::move(onEnd)]() mutable {
        if (t > 1) {
            // Cancelled before the handler, so that IsInvoking is already false there and a new
            // tween of the same name survives.
            CancelInvoke(name);
            RunHandler(onEnd);
            return false;
        }
        // Over 1 second with frames of 0.4, `t` goes 0.4, 0.8, 1.2; the last is applied as 1, and
        // the next frame runs `onEnd`. With no duration, 1 is applied in the first run.
        t = seconds > 0 ? t + FrameClock::Instance().DeltaTime() / seconds : 2;
        apply(easing == Easing::Smooth ? SmoothStep(Clamp01(t)) : Clamp01(t));
        return true;
    });
}

bool SceneObject::IsInvoking(const QString& name) const
{
    return std::ranges::any_of(tasks, [&](const auto& task) { return !task->isOver && task->name == name; });
}

void SceneObject::CancelInvoke(const QString& name)
{
    for (const auto& task : tasks)
        task->isOver |= task->name == name;
}

void SceneObject::CancelAllInvokes()
{
    for (const auto& task : tasks)
        task->isOver = true;
}

void SceneObject::startIfDue()
{
    if (hasStarted || !IsActiveInHierarchy())
        return;
    hasStarted = true;
    Start();
}

void SceneObject::runFrame(float seconds)
{
    // Update may delete the object, and its tasks must not be touched after that.
    const QPointer alive(this);
    if (hasStarted && IsActiveInHierarchy())
        Update(seconds);
    if (alive && !tasks.empty())
        runTasks();
}

void SceneObject::runTasks()
{
    // In seconds. Summed frame steps can fall just short of a due time, which would otherwise
    // delay the task by a frame.
    constexpr double ROUNDING = 1e-6;
    const FrameClock& clock = FrameClock::Instance();
    std::erase_if(tasks, [](const auto& task) { return task->isOver; });

    // A copy, because a task may add tasks or delete the object, which marks the rest as over.
    auto due = tasks;
    std::erase_if(due, [&](const auto& task) {
        return task->dueTime > clock.Time() + ROUNDING || task->madeInFrame == clock.FrameCount();
    });
    // Tasks due at the same time run in the order they were made.
    std::ranges::stable_sort(due, {}, [](const auto& task) { return task->dueTime; });
    for (const auto& task : due) {
        // A task that ran earlier in this pass may have cancelled this one.
        if (task->isOver)
            continue;
        task->isOver = !task->repeats;
        // Counted from now, not from the old due time: a 1-second repeat due at 5.0 but run at 5.3
        // comes next at 6.3, so a late frame causes no burst of calls.
        task->dueTime = clock.Time() + task->interval;
        if (!task->step())
            task->isOver = true;
    }
}

void SceneObject::SetSortingLayer(SortingLayer layer, int order)
{
    sortingLayer = layer;
    sortingOrder = order;
    emit depthChanged();
}

void SceneObject::BringToFront()
{
    frontTicket = ++lastFrontTicket;
    emit depthChanged();
}

// Packs layer, order and ticket into one number, most significant first. Default with order 2 and
// ticket 7 gives (1.5 * 65536 + 2) * 2^31 + 7, so order 3 beats any ticket. Orders must stay
// within -32768 to 32767 to remain in their layer.
double SceneObject::Depth() const
{
    constexpr double ORDERS = 1 << 16;
    constexpr double TICKETS = 1LL << 31;
    return ((static_cast<int>(sortingLayer) + 0.5) * ORDERS + sortingOrder) * TICKETS + frontTicket;
}

QQuickItem* SceneObject::ViewItem() const
{
    // The cast is unchecked, so `viewItem` must only ever hold a QQuickItem or null.
    return static_cast<QQuickItem*>(viewItem.data());
}

std::optional<QRectF> SceneObject::RectOf(const QString& itemName) const
{
    QQuickItem* view = ViewItem();
    if (!view)
        return std::nullopt;
    Items::Settle(*view);
    const QQuickItem* item = Items::Find(*view, itemName);
    return item ? std::optional(Items::StageRect(*item)) : std::nullopt;
}
