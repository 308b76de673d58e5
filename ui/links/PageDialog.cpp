/*
 * Reads a page in the menu language, cuts it into lines and gives the view one block for each line
 * after the title.
 */
#include "ui/links/PageDialog.h"

#include "core/MenuStringManager.h"
#include "engine/storage/Resources.h"

namespace {

QVariantMap blockOf(const QString& line)
{
    const bool isHeading = line.startsWith(u"## ");
    const bool isItem = line.startsWith(u"- ");
    // The cut is at the first space, so "- Tap - hold" becomes "Tap - hold".
    return {{u"text"_s, isHeading || isItem ? line.section(u' ', 1) : line},
            {u"isHeading"_s, isHeading},
            {u"isItem"_s, isItem}};
}

} // namespace

PageDialog::PageDialog()
{
    // Above the confirm dialog, which links to the terms.
    SetSortingLayer(SortingLayer::TopDialogContents);
}

bool PageDialog::OpenPage(const QString& name)
{
    // Any menu language but Japanese gets the English page.
    const bool isJapanese = MenuStringManager::Instance().GetMenuLanguage() == Language::Jp;
    const QByteArray page =
        Resources::Load(u"Pages/%1.%2.md"_s.arg(name, isJapanese ? u"ja"_s : u"en"_s)).value_or(QByteArray());
    const QStringList lines = QString::fromUtf8(page).split(u'\n', Qt::SkipEmptyParts);
    // A page that could not be loaded arrives here as empty bytes, so it ends like an empty file:
    // the dialog stays shut.
    if (lines.isEmpty())
        return false;
    OpenText(lines.first().section(u' ', 1), lines.mid(1));
    return true;
}

void PageDialog::OpenText(const QString& heading, const QStringList& lines)
{
    title = heading;
    blocks.clear();
    std::ranges::transform(lines, std::back_inserter(blocks), blockOf);
    emit changed();
    Open();
}
