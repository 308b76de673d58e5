/*
 * Builds the dialog's link rows in a fixed order; ToLinkRows drops those without an address, so
 * the list may be empty.
 */
#include "menus/services/links/OfficialSnsDialog.h"

#include "menus/services/links/LinkEntries.h"

QVariantList OfficialSnsDialog::Entries()
{
    const ParamTable& params = ParamTable::Instance();
    return ToLinkRows({{u"MANUAL_KANJI_SELECTION"_s, u"grid_view"_s, params.KanjiSelectionManualLink},
                       {u"MANUAL_QUESTION_CREATION"_s, u"edit"_s, params.QuestionCreationManualLink},
                       {u"OFFICIAL_ACCOUNT"_s, u"campaign"_s, params.OfficialSnsLink}});
}
