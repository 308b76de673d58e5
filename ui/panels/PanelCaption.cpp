#include "ui/panels/PanelCaption.h"

#include "core/ParamTable.h"

void PanelCaption::SetCaption(Classification classification, Grade grade, Genre genre, const QString& subTitleText)
{
    switch (classification) {
    case Classification::MyCourse: Set(titleKey, u"MY_COURSE"_s); break;
    case Classification::ByGenre: Set(titleKey, ParamTable::GenreToKey(genre)); break;
    case Classification::ByGrade: Set(titleKey, ParamTable::GradeToKey(grade)); break;
    case Classification::None: break;
    }
    Set(subTitle, subTitleText);
}

void PanelCaption::AddSubtitleText(const QString& addition)
{
    // Two players of a battle may well have courses of the same name: it is one course to read. The whole line is
    // compared, as a title may hold " + " itself.
    if (addition == subTitle)
        return;
    Set(subTitle, subTitle.isEmpty() ? addition : subTitle + u" + "_s + addition);
}

void PanelCaption::SetSize(Size size, bool expandSubTitleFrame)
{
    Set(height, size == Size::Large ? LARGE_LAYOUT_HEIGH : SMALL_LAYOUT_HEIGH);
    Set(isSubTitleExpanded, expandSubTitleFrame);
}
