#include "menus/services/links/OtherAppDialog.h"

#include "core/settings/SettingManager.h"
#include "menus/services/links/LinkEntries.h"

QVariantList OtherAppDialog::Entries()
{
    const ParamTable& params = ParamTable::Instance();
    return ToLinkRows({{u"OTHER_APP_TITLE_FIRST"_s, u"extension"_s, params.FirstOtherAppLink},
                       {u"OTHER_APP_TITLE_SECOND"_s, u"sports_esports"_s, params.SecondOtherAppLink}});
}

void OtherAppDialog::show(bool unasked)
{
    Set(isUnasked, unasked);
    noMoreSuggest->SetOn(SettingManager::Instance().GetNoMoreOtherAppSuggestFlag());
    Dialog::Open();
}

void OtherAppDialog::OnDialogClosed()
{
    if (noMoreSuggest->IsOn())
        SettingManager::Instance().SetNoMoreOtherAppSuggestFlag();
    Dialog::OnDialogClosed();
}
