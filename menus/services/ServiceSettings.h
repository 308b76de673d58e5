/// The settings screen's rows for the reminder and for everything that leads out of the game. A row whose address is
/// not configured is hidden.
#pragma once

#include "core/ParamTable.h"
#include "menus/services/links/OfficialSnsDialog.h"
#include "menus/services/links/OtherAppDialog.h"
#include "ui/review/ReviewRequestManager.h"

// The link rows hand their configured addresses to Links, while the account and app rows open
// dialogs that this object creates. Visibility comes from the Has properties, which are constant:
// the view need not ask again, so the addresses have to be in ParamTable before it reads them.
class ServiceSettings : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ServiceSettingsLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString ReminderTime READ ReminderTime NOTIFY changed)
    Q_PROPERTY(bool HasSupport READ HasSupport CONSTANT)
    Q_PROPERTY(bool HasPrivacyPolicy READ HasPrivacyPolicy CONSTANT)
    Q_PROPERTY(bool HasTermsOfService READ HasTermsOfService CONSTANT)
    Q_PROPERTY(bool HasStore READ HasStore CONSTANT)
    Q_PROPERTY(bool HasOfficialSns READ HasOfficialSns CONSTANT)
    Q_PROPERTY(bool HasOtherApps READ HasOtherApps CONSTANT)

public:
    explicit ServiceSettings(QObject* parent);

    Q_INVOKABLE void OpenReminderSettingDialogAlone() const;
    Q_INVOKABLE void OpenAskQuestionUrl() const { Links::Instance().Open(params.SupportLink); }
    Q_INVOKABLE void OpenPrivacyPolicyUrl() const { Links::Instance().Open(params.PrivacyPolicyLink); }
    Q_INVOKABLE void OpenTermsOfServiceUrl() const { Links::Instance().Open(params.TermsOfServiceLink); }
    // Unlike the link rows this passes no address along, yet HasStore shows or hides the row by
    // APP_STORE_LINK.
    Q_INVOKABLE void RateApp() const { ReviewRequestManager::OpenStoreUrl(); }
    Q_INVOKABLE void OpenOfficialSnsDialog() { officialSnsDialog->Open(); }
    Q_INVOKABLE void OpenOtherAppDialog() { otherAppDialog->Open(); }

    /// Such as "7:05".
    static QString ReminderTime();
    bool HasSupport() const { return !params.SupportLink.isEmpty(); }
    bool HasPrivacyPolicy() const { return !params.PrivacyPolicyLink.isEmpty(); }
    bool HasTermsOfService() const { return !params.TermsOfServiceLink.isEmpty(); }
    bool HasStore() const { return !params.APP_STORE_LINK.isEmpty(); }
    // Asks for the same entries that the dialog lists, so the row shows exactly when the dialog
    // has at least one link to offer. The other apps work alike.
    static bool HasOfficialSns() { return !OfficialSnsDialog::Entries().isEmpty(); }
    static bool HasOtherApps() { return !OtherAppDialog::Entries().isEmpty(); }

private:
    const ParamTable& params = ParamTable::Instance();
    // Both dialogs are made once with this object as their parent and are reused at each opening.
    OfficialSnsDialog* officialSnsDialog = new OfficialSnsDialog(this);
    OtherAppDialog* otherAppDialog = new OtherAppDialog(this);
};
