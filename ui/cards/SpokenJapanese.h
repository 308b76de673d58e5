/// Japanese as it is pronounced, in kana, which is all that a simple voice can read.
#pragma once

#include <QString>

namespace SpokenJapanese {

/// `text` is plain or in question markup. A kanji is read as its markup says, or else as the dictionary guesses.
QString ToKana(const QString& text);

} // namespace SpokenJapanese
