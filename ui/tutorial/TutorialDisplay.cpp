#include "ui/tutorial/TutorialDisplay.h"

#include "engine/look/Theme.h"
#include "engine/view/CoordConverter.h"
#include "engine/view/Items.h"
#include "engine/view/Stage.h"

void TutorialDisplay::Setup(const QStringList& focusTargets, const QString& messageText, Handler onDisappeared)
{
    SetSortingLayer(SortingLayer::TopDialogContents, 1);
    message = messageText;
    onDisappearedHandler = std::move(onDisappeared);

    QQuickItem* stage = Stage::Instance().Root();
    if (!stage)
        return;
    Items::Settle(*stage);
    for (const QQuickItem* item : Items::Tree(*stage)) {
        if (item->isVisible() && focusTargets.contains(item->objectName()))
            hole |= Items::StageRect(*item);
    }
}

QRectF TutorialDisplay::MessageArea() const
{
    const qreal width = CoordConverter::PanelWidth();
    const qreal height = CoordConverter::PanelHeight();
    if (hole.isEmpty())
        return {0.1 * width, 0.2 * height, 0.8 * width, 0.3 * height};
    return {QPointF(std::min(hole.left(), width / 2), std::max(hole.top() - 0.3 * height, 0.0)),
            QPointF(std::max(hole.right(), width / 2), hole.top())};
}

void TutorialDisplay::Appear()
{
    clips->PlayIn(u"Show"_s, Theme::normalSeconds, [this] { Set(isDismissible, true); });
    Stage::Instance().Show(this);
}

void TutorialDisplay::Disappear()
{
    if (!isDismissible)
        return;
    Set(isDismissible, false);
    clips->PlayOut(u"Hide"_s, Theme::quickSeconds, [this] {
        Destroy();
        RunHandler(onDisappearedHandler);
    });
}
