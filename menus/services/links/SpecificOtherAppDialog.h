/// Recommends one of the distributor's other apps.
#pragma once

#include "core/ParamTable.h"
#include "engine/Service.h"
#include "ui/links/Links.h"

#include <QUrl>

// One shared dialog serves both apps. Its texts, icon and link are not stored but picked from
// ParamTable by otherAppType at each read, so a single Setup before opening switches them all
// together.
class SpecificOtherAppDialog : public Dialog, public Service<SpecificOtherAppDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SpecificOtherAppDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString TitleKey READ TitleKey NOTIFY changed)
    Q_PROPERTY(QString AppName READ AppName NOTIFY changed)
    Q_PROPERTY(QString About READ About NOTIFY changed)
    Q_PROPERTY(QString Site READ Site NOTIFY changed)
    Q_PROPERTY(QUrl Icon READ Icon NOTIFY changed)

public:
    // The getters test for First and treat anything else as Second, so a third app would need a
    // branch in each of them.
    enum class Type { First, Second };

    void Setup(Type type) { Set(otherAppType, type); }
    Q_INVOKABLE void OnDownloadSelected()
    {
        Close();
        Links::Instance().Open(link());
    }

    /// The app by its name, a line about it and the site its link leads to; an app without a name goes by the title.
    QString AppName() const
    {
        const ParamTable& params = ParamTable::Instance();
        return otherAppType == Type::First ? params.FirstOtherAppName : params.SecondOtherAppName;
    }
    QString About() const
    {
        const ParamTable& params = ParamTable::Instance();
        return otherAppType == Type::First ? params.FirstOtherAppAbout : params.SecondOtherAppAbout;
    }
    // Just the host is shown, without scheme or path; an empty link gives an empty text.
    QString Site() const { return QUrl(link()).host(); }
    /// Empty for none.
    QUrl Icon() const
    {
        const ParamTable& params = ParamTable::Instance();
        return QUrl(otherAppType == Type::First ? params.FirstOtherAppIcon : params.SecondOtherAppIcon);
    }

    // A key for the view to translate, not the text itself. OtherAppDialog uses the same two keys
    // for its rows.
    QString TitleKey() const
    {
        return otherAppType == Type::First ? u"OTHER_APP_TITLE_FIRST"_s : u"OTHER_APP_TITLE_SECOND"_s;
    }

private:
    // Both the site shown and the download button go through here, so they cannot disagree.
    QString link() const
    {
        const ParamTable& params = ParamTable::Instance();
        return otherAppType == Type::First ? params.FirstOtherAppLink : params.SecondOtherAppLink;
    }

    Type otherAppType = Type::First;
};
