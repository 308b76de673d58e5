/*
 * Splits the readings, colours the okurigana of each and joins them again for display.
 */
#include "ui/cards/ReadingsMarkup.h"

#include "core/kanji/YomiganaManager.h"
#include "engine/look/RichText.h"

namespace {

constexpr QStringView SHOWN_SEPARATOR = u"、";

} // namespace

QString ReadingsMarkup(const QString& yomi, QColor okuriganaColor)
{
    if (yomi == YomiganaManager::NO_YOMI)
        return yomi;
    QStringList shown;
    for (const QString& reading : yomi.split(YomiganaManager::YOMI_SEPARATOR.toString(), Qt::SkipEmptyParts)) {
        // For み-つ the stem is み and the okurigana つ. Without a hyphen the second part is empty and
        // the stem stands alone.
        const QString stem = reading.section(u'-', 0, 0).trimmed();
        const QString okurigana = reading.section(u'-', 1).trimmed();
        shown << RichText::Escape(stem) +
                     (okurigana.isEmpty() ? QString() : RichText::Colored(okurigana, okuriganaColor));
    }
    return shown.join(SHOWN_SEPARATOR);
}
