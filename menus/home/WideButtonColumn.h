/// One page of wide buttons.
#pragma once

#include "menus/home/ButtonBase.h"
#include "menus/home/WideButton.h"

// Holds the buttons of a single page and reports which was tapped. Fill replaces the page and
// emits `changed`, upon which QML reads Buttons again; the descriptions are built afresh at each
// read.
class WideButtonColumn : public ButtonBase {
    Q_OBJECT
    QML_NAMED_ELEMENT(WideButtonColumnLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList Buttons READ Buttons NOTIFY changed)
    Q_PROPERTY(int Capacity READ Capacity CONSTANT)

public:
    static constexpr int NUM_BUTTONS = 4;

    using ButtonBase::ButtonBase;

    void Fill(QList<WideButtonParam> page)
    {
        params = std::move(page);
        emit changed();
    }
    QVariantList Buttons() const
    {
        QVariantList buttons;
        std::ranges::transform(params, std::back_inserter(buttons), WideButton::Describe);
        return buttons;
    }
    static int Capacity() { return NUM_BUTTONS; }

    Q_INVOKABLE void OnButtonClicked(int index)
    {
        // An index outside the page is ignored. The signal carries a copy, so a slot that refills
        // this column does not pull the parameter away from under itself.
        if (index >= 0 && index < params.size())
            emit chosen(WideButtonParam(params[index]));
    }

signals:
    void chosen(const WideButtonParam& param);

private:
    QList<WideButtonParam> params;
};
