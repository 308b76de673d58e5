/// What a text that other players see may hold. Control and format characters, among them the ones that turn text
/// around (U+202E), would let a name show as something it is not, so such a text is refused, not cleaned.
#pragma once

#include <QString>

namespace server {

/// Whether the text has a control, format or line-separating character.
inline bool IsPlainText(QStringView text)
{
    for (const char32_t letter : text.toUcs4()) {
        const QChar::Category category = QChar::category(letter);
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

} // namespace server
