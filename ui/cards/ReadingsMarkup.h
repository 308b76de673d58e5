/// A kanji's readings as the game shows them: parted by "、" as a Japanese dictionary parts them, with each kun
/// reading's okurigana in a softer colour, so that み-つ reads as みつ and still shows where the kanji ends.
#pragma once

#include <QColor>
#include <QString>

/// Markup for a RichLabel of `yomi`, which is as `YomiganaManager::GetYomi` gives it; its "-" for none stays.
QString ReadingsMarkup(const QString& yomi, QColor okuriganaColor);
