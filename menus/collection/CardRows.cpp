/*
 * Flattens card groups into list rows and finds the row to scroll to. Rebuild stores only a group
 * index and a slice of letters for each row; meanings and library marks are looked up when data is
 * asked for the cards. That is why RefreshCards can update the marks without touching the rows.
 */
#include "menus/collection/CardRows.h"

#include "core/MenuStringManager.h"
#include "core/kanji/TranslationManager.h"
#include "core/settings/SettingManager.h"

namespace {

QVariantList cardsOf(const QString& letters)
{
    const bool showsMeaning = MenuStringManager::Instance().GetMenuLanguage() == Language::En;
    // Fetched once for the whole row rather than for each card.
    const QString library = SettingManager::Instance().GetAllMyLibraryKanjiLetters();
    QVariantList cards;
    for (const QChar kanji : letters) {
        const QString meaning = showsMeaning ? TranslationManager::Instance().GetLetterTranslation(kanji, true) : u""_s;
        cards << QVariantMap{
            {u"kanji"_s, QString(kanji)}, {u"meaning"_s, meaning}, {u"isInLibrary"_s, library.contains(kanji)}};
    }
    return cards;
}

} // namespace

void CardRows::Rebuild(const QList<CardGroup>& cardGroups, int numCardsPerRow, bool showsEmptyGroups)
{
    // The rows may change only between the begin and end of the reset. The rebuilt signal follows,
    // so that its listeners read the new buttons and row width.
    beginResetModel();
    groups = cardGroups;
    cardsPerRow = numCardsPerRow;
    rows.clear();
    jumpButtons.clear();
    for (qsizetype index = 0; index < groups.size(); ++index) {
        const CardGroup& group = groups[index];
        const bool isListed = showsEmptyGroups || !group.Letters.isEmpty();
        // Taken before the header is appended, so rowCount is the index the header is about to
        // get. A group without a header gets -1.
        jumpButtons << QVariantMap{{u"name"_s, group.Name},
                                   {u"caption"_s, group.ButtonCaption},
                                   {u"captionImage"_s, group.CaptionImage},
                                   {u"row"_s, isListed ? rowCount() : -1}};
        if (isListed)
            rows << Row{index, {}};
        // The row width has to be above zero or this would never end. Nine cards at four a row
        // give rows of 4, 4 and 1.
        for (qsizetype first = 0; first < group.Letters.size(); first += cardsPerRow)
            rows << Row{index, group.Letters.mid(first, cardsPerRow)};
    }
    endResetModel();
    emit rebuilt();
}

void CardRows::RefreshCards()
{
    if (!rows.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {Cards});
}

std::optional<int> CardRows::FocusRowOf(const QString& kanji) const
{
    // An empty string is contained in every string, so the search would stop at the last row.
    if (kanji.isEmpty())
        return {};
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (rows[row].Letters.contains(kanji))
            return withHeader(row);
    }
    return {};
}

// With empty groups hidden, a lone card in row 8 under its header in row 7 gives row 5. If row 7
// holds cards of the same group, the result is 7, or 6 when the header is there.
int CardRows::FocusRowAfterRemovalFrom(int row) const
{
    if (rows.value(row).Letters.size() > 1)
        return withHeader(row);
    // A group's only card takes the header with it, so the end of the group before comes into sight.
    return std::max(isHeader(row - 1) ? row - 3 : withHeader(row - 1), 0);
}

int CardRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant CardRows::data(const QModelIndex& index, int role) const
{
    // Also turns away an index that belongs to another model.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = rows[index.row()];
    const CardGroup& group = groups[row.Group];
    switch (role) {
    case Caption: return group.HeaderCaption;
    case CaptionImage: return group.CaptionImage;
    case GroupSize: return static_cast<int>(group.Letters.size());
    case Cards: return cardsOf(row.Letters);
    default: return {};
    }
}

QHash<int, QByteArray> CardRows::roleNames() const
{
    return {{Caption, "caption"}, {CaptionImage, "captionImage"}, {GroupSize, "groupSize"}, {Cards, "cards"}};
}
