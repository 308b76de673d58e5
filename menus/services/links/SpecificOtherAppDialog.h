/// Recommends one of the distributor's other apps.
#pragma once

#include "core/ParamTable.h"
#include "engine/Service.h"
#include "ui/links/Links.h"

class SpecificOtherAppDialog : public Dialog, public Service<SpecificOtherAppDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SpecificOtherAppDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString TitleKey READ TitleKey NOTIFY changed)

public:
    enum class Type { First, Second };

    void Setup(Type type) { Set(otherAppType, type); }
    Q_INVOKABLE void OnDownloadSelected()
    {
        const ParamTable& params = ParamTable::Instance();
        Close();
        Links::Instance().Open(otherAppType == Type::First ? params.FirstOtherAppLink : params.SecondOtherAppLink);
    }

    QString TitleKey() const
    {
        return otherAppType == Type::First ? u"OTHER_APP_TITLE_FIRST"_s : u"OTHER_APP_TITLE_SECOND"_s;
    }

private:
    Type otherAppType = Type::First;
};
