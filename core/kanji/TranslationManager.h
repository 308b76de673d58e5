/// The English meanings of kanji and of words, shown on cards and when a sentence is tapped, and the English names of
/// the authors whom sayings and poems quote.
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
    /// The author as an English reader knows them; the name as it stands when it has no English form.
    [[nodiscard]] QString GetAuthorTranslation(const QString& author) const;
    /// The text before the first comma or opening parenthesis.
    [[nodiscard]] static QString ExtractFirstWord(const QString& meaning);

private:
    LazyTable<QHash<QString, QString>> letterTranslationTable;
    LazyTable<QHash<QString, QString>> wordTranslationTable;
    LazyTable<QHash<QString, QString>> authorTranslationTable;
};
