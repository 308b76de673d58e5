/// Tells whether a name or comment holds a word that must not be shown. Both sides are compared in normalised form, so
/// kana type, letter width and symbols do not hide a word.
#pragma once

#include "core/kanji/LazyTable.h"
#include "engine/Service.h"

#include <QSet>
#include <QStringList>

class NgWordChecker : public Service<NgWordChecker> {
public:
    NgWordChecker();

    [[nodiscard]] bool IsWordNg(const QString& word) const;

private:
    struct NgWords {
        /// English and short kana words: they occur inside too many harmless ones to be searched for.
        QSet<QString> AsWholeText;
        QStringList Anywhere;
    };

    static NgWords loadTables();

    LazyTable<NgWords> ngWords;
};
