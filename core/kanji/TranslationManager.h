/// The English meanings of kanji and of words, shown on cards and when a sentence is tapped.
#pragma once

#include "core/kanji/LazyTable.h"
#include "engine/Service.h"

#include <QHash>

class TranslationManager : public Service<TranslationManager> {
public:
    TranslationManager();

    /// Empty when there is none; only the first sense when `makeItShort`.
    [[nodiscard]] QString GetLetterTranslation(const QString& kanji, bool makeItShort = false) const;
    /// Empty when there is none.
    [[nodiscard]] QString GetWordTranslation(const QString& word) const;
    /// The text before the first comma or opening parenthesis.
    [[nodiscard]] static QString ExtractFirstWord(const QString& meaning);

private:
    LazyTable<QHash<QString, QString>> letterTranslationTable;
    LazyTable<QHash<QString, QString>> wordTranslationTable;
};
