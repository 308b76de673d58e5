/// The settings screen: a column of rows, each of which stores its change at once.
#pragma once

#include "engine/Service.h"
#include "menus/services/ServiceSettings.h"
#include "menus/settings/LinkAccountButton.h"
#include "menus/settings/PlayerNameInputField.h"
#include "ui/panels/Panel.h"
#include "ui/selection/OpenSelectionListButton.h"

// The properties give QML the fixed child objects, while the rows of the setting lists are fetched
// by key through RowFor.
class SettingPanel : public Panel, public Service<SettingPanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingPanelLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(PlayerNameInputField* PlayerName MEMBER playerName CONSTANT)
    Q_PROPERTY(LinkAccountButton* Account MEMBER account CONSTANT)
    Q_PROPERTY(ServiceSettings* Services MEMBER services CONSTANT)
    Q_PROPERTY(bool IsKakuCommentSharingEnabled MEMBER isKakuCommentSharingEnabled NOTIFY changed)
    Q_PROPERTY(QString VersionNo READ VersionNo CONSTANT)

public:
    SettingPanel();

    void OnPanelShowing() override;

    /// The row of one setting of the setting lists.
    Q_INVOKABLE OpenSelectionListButton* RowFor(const QString& settingKey);
    Q_INVOKABLE static void OnClearRecordsClicked();
    Q_INVOKABLE void OnCreditsClicked() { credits->Open(); }

    static QString VersionNo();

private:
    void init() override;

    // This and the next two are created before the constructor's body runs. The panel is their
    // parent and deletes them.
    PlayerNameInputField* playerName = new PlayerNameInputField(this);
    LinkAccountButton* account = new LinkAccountButton(this);
    ServiceSettings* services = new ServiceSettings(this);
    // Held as a plain Dialog, so this header does not need CreditsDialog; the constructor creates
    // it.
    Dialog* credits;
    // Filled by RowFor on the first request for a key, so a repeated request returns the same row
    // and its state.
    QHash<QString, OpenSelectionListButton*> rows;
    // Stays false until the panel is first shown, and is read again at each showing.
    bool isKakuCommentSharingEnabled = false;
};
