/*
 * Builds the rows for up to two other apps, the first before the second, leaving out those without
 * a link.
 */
#include "menus/services/links/OtherAppDialog.h"

#include "core/ParamTable.h"
#include "menus/services/links/LinkEntries.h"

QVariantList OtherAppDialog::Entries()
{
    const ParamTable& params = ParamTable::Instance();
    return ToLinkRows({{u"OTHER_APP_TITLE_FIRST"_s, u"extension"_s, params.FirstOtherAppLink},
                       {u"OTHER_APP_TITLE_SECOND"_s, u"sports_esports"_s, params.SecondOtherAppLink}});
}
