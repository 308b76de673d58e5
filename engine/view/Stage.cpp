/*
 * Creates the window and the QML engine, loads the root view and keeps it scaled and centred. An
 * event filter on the window sees input ahead of the items: it turns back keys into signals and
 * copies pointer positions, in world units, to PointerInput. Views ask ComponentFor() for the QML
 * file that matches an object's class. Camera must exist before OpenWindow(), as it supplies the
 * stage's size.
 */
#include "engine/view/Stage.h"

#include "engine/look/Theme.h"
#include "engine/scene/FrameClock.h"
#include "engine/view/Camera.h"
#include "engine/view/PointerInput.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

Stage::Stage() = default;

Stage::~Stage()
{
    CloseWindow();
}

void Stage::OpenWindow()
{
    // Pinned, or kanji may fall back to their Chinese forms.
    QFont::insertSubstitution(Theme::kanjiFont, Theme::uiFont);
    QGuiApplication::setFont(QFont(QStringList{Theme::uiFont}));

    // Indexes the views by base name, which ComponentFor() compares with class names. Base names
    // must be unique across subfolders, as a later file replaces an earlier one.
    for (QDirIterator files(u":/qt/qml/Tessaro"_s, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        viewFiles.insert(file.baseName(), QUrl(u"qrc"_s + file.filePath()));
    }
    qml = std::make_unique<QQmlEngine>();
    qml->addImportPath(u"qrc:/qt/qml"_s);

    const Camera& camera = Camera::Instance();
    window = std::make_unique<QQuickWindow>();
    window->setColor(Theme::indigoDark);
    // Bounded by the screen, so that a small screen does not get a window larger than itself.
    window->setMinimumSize(camera.ScreenPixels().boundedTo({240, 320}));
    window->resize(camera.ScreenPixels());
    window->installEventFilter(this);
    connect(window.get(), &QWindow::visibilityChanged, this, [](QWindow::Visibility visibility) {
        if (visibility != QWindow::Hidden)
            FrameClock::Instance().SetPaused(visibility == QWindow::Minimized);
    });

    QQmlComponent views(qml.get(), viewFiles.value(u"Views"_s));
    if (views.isError())
        qFatal("%s", qPrintable(views.errorString()));
    root = qobject_cast<QQuickItem*>(views.createWithInitialProperties(
        {{u"width"_s, Camera::PANEL_WIDTH}, {u"height"_s, camera.PanelHeight()}, {u"clip"_s, true}}));
    root->setParentItem(window->contentItem());
    root->setTransformOrigin(QQuickItem::TopLeft);
    root->setProperty("of", QVariant::fromValue(&shown));
    fitToWindow();
    window->show();
}

void Stage::CloseWindow()
{
    if (!window)
        return;
    // The filter goes first, as a late resize would reach fitToWindow() when `root` is already
    // null. The items are deleted while their engine still lives. The components are children of
    // the engine and die with it, so the hash just forgets its pointers. A second call, such as
    // the destructor's, finds no window and returns.
    window->removeEventFilter(this);
    window->disconnect(this);
    delete std::exchange(root, nullptr);
    window.reset();
    components.clear();
    qml.reset();
}

void Stage::fitToWindow()
{
    // The smaller ratio lets the whole stage fit. A stage of 1080 x 1920 in a window of 540 x 1200
    // gets min(0.5, 0.625) = 0.5 and is 960 high, which leaves 120 above and below.
    const qreal scale = std::min(window->width() / root->width(), window->height() / root->height());
    root->setScale(scale);
    root->setX(std::round((window->width() - root->width() * scale) / 2));
    root->setY(std::round((window->height() - root->height() * scale) / 2));
}

void Stage::Raise()
{
    // Clears the minimised flag alone, so a maximised or full-screen window stays so. Needs an
    // open window.
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->raise();
    window->requestActivate();
}

QImage Stage::Capture(const QRectF& area) const
{
    const QImage picture = window->grabWindow();
    // The picture is in device pixels but the window's width is not: 1200 pixels for a width of
    // 800 give a density of 1.5.
    const qreal density = static_cast<qreal>(picture.width()) / window->width();
    const QRectF exact = QTransform::fromScale(density, density).mapRect(root->mapRectToScene(area));
    // Only whole pixels, or what lies behind would show as a line along an edge.
    const QRect pixels(QPoint(qCeil(exact.left()), qCeil(exact.top())),
                       QPoint(qFloor(exact.right()) - 1, qFloor(exact.bottom()) - 1));
    return picture.copy(pixels & picture.rect()).convertToFormat(QImage::Format_RGB888);
}

void Stage::Retranslate()
{
    // Without an engine there are no QML texts to evaluate, but the objects are refreshed all the
    // same.
    if (qml)
        qml->retranslate();
    FrameClock::Instance().RefreshObjects();
}

void Stage::CommitTyping()
{
    if (!window)
        return;
    // Text still being composed by an input method must enter the field before the field loses
    // focus.
    QGuiApplication::inputMethod()->commit();
    if (QQuickItem* field = window->activeFocusItem(); field && field != window->contentItem())
        field->setFocus(false);
}

QQmlComponent* Stage::ComponentFor(const QMetaObject& type)
{
    if (QQmlComponent* known = components.value(&type))
        return known;
    // Climbs to the nearest base class that has a QML file, so a subclass without one shares its
    // parent's view. The result is stored under the type asked for, which spares the climb next
    // time. The engine owns the component, and callers must check that it is ready.
    for (const QMetaObject* base = &type; base; base = base->superClass()) {
        if (const QUrl file = viewFiles.value(QLatin1String(base->className())); file.isValid())
            return components[&type] = new QQmlComponent(qml.get(), file, qml.get());
    }
    qWarning("There is no %s.qml", type.className());
    return nullptr;
}

bool Stage::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        fitToWindow();
    } else if (event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() == Qt::Key_Escape || press->key() == Qt::Key_Back) {
            // A held key goes back once; its repeats are swallowed without a signal.
            if (!press->isAutoRepeat())
                emit backRequested();
            return true;
        }
        emit keyPressed(press->key(), press->modifiers());
    } else if (event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::BackButton) {
        emit backRequested();
        return true;
    } else if (event->isPointerEvent() && event->type() != QEvent::Wheel) {
        // Returns false afterwards, so the items still receive the event. Wheel events are pointer
        // events too, but say nothing about a press or a stroke.
        trackPointer(*static_cast<QPointerEvent*>(event));
    }
    return false;
}

void Stage::trackPointer(const QPointerEvent& event)
{
    const auto add = [this](const QEventPoint& point, bool isDown, PointerKind kind) {
        // Goes from the window through the stage's panel units to world units, which undoes the
        // scale and offset set by fitToWindow().
        const Vec2 world = Camera::Instance().StageToWorld(root->mapFromScene(point.scenePosition()));
        PointerInput::Instance().Add({world, isDown, kind});
    };
    const bool isRealMouse = event.deviceType() == QInputDevice::DeviceType::Mouse ||
                             event.deviceType() == QInputDevice::DeviceType::TouchPad;
    // A lambda, because the cast fits mouse and tablet events but not touch events. It must be
    // called from those cases alone.
    const auto isButtonDown = [&] {
        return static_cast<const QSinglePointEvent&>(event).buttons().testFlag(Qt::LeftButton);
    };

    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // Qt repeats unclaimed touch and stylus events as mouse events.
        if (isRealMouse)
            add(event.points().first(), isButtonDown(), PointerKind::Mouse);
        break;
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: add(event.points().first(), isButtonDown(), PointerKind::Stylus); break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        for (const QEventPoint& point : event.points()) {
            // The first finger pressed is followed by its id until it lifts. One that was already
            // resting does not take over then, as it takes a new press to be tracked.
            if (!trackedFinger && point.state() == QEventPoint::Pressed)
                trackedFinger = point.id();
            if (trackedFinger != point.id())
                continue;
            // Reset before the sample is added, so that has_value() reports the release at the
            // finger's last position.
            if (point.state() == QEventPoint::Released)
                trackedFinger.reset();
            add(point, trackedFinger.has_value(), PointerKind::Finger);
        }
        break;
    case QEvent::TouchCancel:
        trackedFinger.reset();
        // Adds a release, or the pointer would stay down. It reuses the position from the start of
        // the frame instead of one from the cancelled touch.
        PointerInput::Instance().Add({PointerInput::Instance().Position(), false, PointerKind::Finger});
        break;
    default: break;
    }
}
