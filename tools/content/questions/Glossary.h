/// Cuts sentences into the words that a player can tap, and collects the English of each. An inflected word is cut with
/// its endings and translated in its dictionary form; the sentence's own English picks among homophones and senses.
#pragma once

#include "core/kanji/MorphemeTagger.h"
#include "tools/content/japanese/ReadText.h"
#include "tools/content/japanese/WordDictionary.h"

#include <map>
#include <span>

namespace content {

class Glossary {
public:
    struct Context {
        const ReadText& Text;
        QString English;
        bool IsClassical = false; ///< The analyser misreads old kana, so they are never translated on its word alone.
    };

    Glossary(Step& step, const WordDictionary& dictionary);

    /// False when the dictionary lacks the word.
    bool AddExampleWord(const ReadText& word);
    /// The 1-based positions of the words' last letters, joined by commas. What has no translation is cut into single
    /// letters, for which the game offers none.
    QString Cut(const Context& sentence, const QList<Morpheme>& morphemes);

    void Write(Step& step) const;

private:
    [[nodiscard]] QString translate(const Context& sentence, std::span<const Morpheme> word) const;
    void add(const QString& word, const QString& english);

    const WordDictionary& dictionary;
    QHash<QString, QString> ownTranslations;
    /// The meanings that each word was met with, in order of first meeting.
    std::map<QString, QStringList> meanings;
};

} // namespace content
