/// The window and the portrait stage in it. The stage is 1080 panel units wide and is scaled to fit the window, so
/// resizing never changes a layout or a verdict. Whatever is shown on it is sorted by its sorting layer.
#pragma once

#include "engine/Service.h"
#include "engine/scene/ObjectList.h"

#include <QHash>
#include <QUrl>
#include <memory>

class QImage;
class QPointerEvent;
class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

class Stage : public QObject, public Service<Stage> {
    Q_OBJECT

public:
    Stage();
    ~Stage() override;

    /// Opens the window. Without one the game still runs, unseen.
    void OpenWindow();
    /// Takes down the window and every view, ahead of the objects they show.
    void CloseWindow();
    QQuickWindow* Window() const { return window.get(); }
    QQuickItem* Root() const { return root; }

    /// Gives the object a view as large as the stage, whenever it is active, until it is destroyed.
    void Show(SceneObject* object) { shown.Add(object); }
    void Hide(SceneObject* object) { shown.Remove(object); }

    /// Brings the window back from being minimised or covered.
    void Raise();
    /// What an area of the stage looks like now, in the window's pixels.
    QImage Capture(const QRectF& area) const;

    /// Evaluates every text again, after a change of language.
    void Retranslate();
    /// Makes a text field that is being edited hand in its text.
    void CommitTyping();

    QQmlComponent* ComponentFor(const QMetaObject& type);

signals:
    /// Escape, or a back button.
    void backRequested();
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToWindow();
    void trackPointer(const QPointerEvent& event);

    ObjectList shown{this};
    QHash<QString, QUrl> viewFiles;
    QHash<const QMetaObject*, QQmlComponent*> components;
    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* root = nullptr;
    std::optional<int> trackedFinger;
};
