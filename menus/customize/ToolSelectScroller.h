/// A carousel of pens or of papers. A tap brings a tool to the centre; a tap on the centred one chooses it, or offers
/// it when it is not owned.
#pragma once

#include "core/tools/ToolTypeEntry.h"
#include "engine/scene/SceneObject.h"
#include "menus/customize/ShopItem.h"

#include <QUrl>

class ToolSelectScroller : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToolSelectScrollerLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(int Count READ GetNumberOfCells CONSTANT)
    Q_PROPERTY(QVariantList Items READ Items NOTIFY changed)
    Q_PROPERTY(int SelectedIndex READ SelectedIndex NOTIFY changed)
    /// The tool that has come to rest in the middle.
    Q_PROPERTY(int CenteredIndex READ CenteredIndex NOTIFY centered)
    /// Smaller buttons, where the dialog is short and the sample stroke needs the height.
    Q_PROPERTY(bool Compact MEMBER compact NOTIFY compactChanged)

public:
    ToolSelectScroller(ToolCategory category, QObject* parent);

    /// Selects the tool in use.
    void Open();
    void SetSelectedToolTypeEntry(const ToolTypeEntry& entry);
    const ToolTypeEntry& GetSelectedToolTypeEntry() const { return selectedToolTypeEntry; }
    ToolCategory GetToolCategory() const { return category; }

    int GetNumberOfCells() const { return static_cast<int>(toolTypes().size()); }
    /// Each a ShopItem.
    QVariantList Items() const;
    int SelectedIndex() const;
    int CenteredIndex() const;
    Q_INVOKABLE QUrl IconOf(int index) const;
    /// `distance` is how far from the centre the button stood, in button widths.
    Q_INVOKABLE void OnToolClicked(int index, float distance);
    /// The carousel has come to rest with this tool in the middle.
    Q_INVOKABLE void OnToolCentered(int index);
    const ToolTypeEntry& GetCenteredToolTypeEntry() const { return centeredToolTypeEntry; }

signals:
    void centerRequested(int index);
    void centered();
    void compactChanged();

private:
    const QList<ToolTypeEntry>& toolTypes() const;

    ToolTypeEntry centeredToolTypeEntry;

    ToolCategory category;
    bool compact = false;
    ToolTypeEntry selectedToolTypeEntry;
};
