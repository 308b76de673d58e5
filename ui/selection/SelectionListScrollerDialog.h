/// A scrolling list of choices with a mark on the current one. A tap reports the choice's index and closes the list.
#pragma once

#include "ui/dialogs/Dialog.h"

class SelectionListScrollerDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectionListScrollerDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString TitleKey MEMBER titleKey CONSTANT)
    Q_PROPERTY(QStringList Values MEMBER selectionValues NOTIFY valuesChanged)
    Q_PROPERTY(int CurrentIndex READ GetCurrentValue NOTIFY changed)

public:
    SelectionListScrollerDialog(QString key, QObject* parent) : Dialog(parent), titleKey(std::move(key)) {}

    /// The values may hold colour tags, so escape names and titles (`RichText::Escape`).
    void Setup(int initialIndex, const QStringList& values, std::function<void(int)> onSelected)
    {
        selectionValues = values;
        onSelectedHandler = std::move(onSelected);
        Set(currentSelectedIndex, initialIndex);
        emit valuesChanged();
    }

    int GetCurrentValue() const { return currentSelectedIndex; }

    Q_INVOKABLE void OnSelected(int index)
    {
        Set(currentSelectedIndex, index);
        RunHandler(onSelectedHandler, index);
        Close();
    }

signals:
    void valuesChanged();

private:
    QString titleKey;
    QStringList selectionValues;
    int currentSelectedIndex = 0;
    std::function<void(int)> onSelectedHandler;
};
