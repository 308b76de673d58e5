/// The readings of every kanji, and the reading markup that they and the morphological analyser add to free text.
#pragma once

#include "core/kanji/LazyTable.h"
#include "core/kanji/MorphemeTagger.h"
#include "engine/Service.h"

#include <QHash>
#include <QStringList>

#include <optional>

enum class YomiganaType { OnYomi, KunYomi };

class YomiganaManager : public Service<YomiganaManager> {
public:
    /// What `GetYomi` answers when a kanji has no reading of the type.
    static constexpr QStringView NO_YOMI = u"-";
    /// Between the readings that `GetYomi` joins.
    static constexpr QStringView YOMI_SEPARATOR = u", ";

    YomiganaManager();
    ~YomiganaManager();

    /// The readings joined by ", ", with a "-" before any okurigana. A kana is its own reading.
    [[nodiscard]] QString GetYomi(const QString& kanji, YomiganaType type) const;
    [[nodiscard]] static YomiganaType GetYomiganaType(QStringView yomigana);
    /// How many of the kana that follow a kanji read as `reading` are its okurigana, and so part of its word: those
    /// that begin the okurigana of one of its readings with that stem, or, for a stem that never stands without
    /// okurigana (a verb's or an adjective's, as in 見わたす), at least the first of them.
    [[nodiscard]] qsizetype OkuriganaAfter(const QString& kanji, QStringView reading, QStringView following) const;
    /// Where the phrases of a sentence begin, as `PhraseStarts` finds them, from its letters and the reading that the
    /// text gives each (empty for none). The analyser may read a kanji otherwise than its reading says, and so cut its
    /// okurigana off as a word of their own (楽 as らく, and しからず as a verb): the kana that `OkuriganaAfter` finds
    /// stay with their kanji. Nothing where the analyser cannot tell.
    [[nodiscard]] std::optional<QList<qsizetype>> FindPhrases(const QString& letters,
                                                              const QStringList& readings) const;
    /// The readings in comparison form, without okurigana.
    [[nodiscard]] QStringList GetReguralizedYomis(const QString& kanji) const;
    /// A word's reading shared among its letters, one part each, so that as many as possible get a reading they have.
    [[nodiscard]] static QStringList DistributeYomiToKanji(const QString& letters, const QString& combinedYomi);

    /// The text in question markup, with the analyser's readings and `questionLetter` as a blank.
    [[nodiscard]] QString ConvertToStringWithYomigana(const QString& text, const QString& questionLetter) const;
    /// The text in question markup with every reading left empty.
    [[nodiscard]] static QString ConvertToQuestionFormat(const QString& text);
    /// Whether the letters at two indexes of the text belong to one morpheme.
    [[nodiscard]] bool IsConnectionPrimitive(const QString& text, qsizetype index1, qsizetype index2) const;

    [[nodiscard]] const MorphemeTagger& GetTagger() const { return **tagger; }

    /// A plausible mistake: another kanji, one that shares a reading if a short search finds any.
    [[nodiscard]] QString GetRandomLetterWithSameYomi(const QString& kanji) const;

    /// `firstLetter` is a plain hiragana: は also stands for ば and ぱ.
    [[nodiscard]] bool IsFirstYomiLetterContainedInKanji(const QString& kanji, const QString& firstLetter) const;
    [[nodiscard]] QString GetAllLettersOfYomiWithFirstLetter(const QString& firstLetter) const;

private:
    struct Entry {
        QString Yomi;
        QString FirstLetters;
    };

    static QHash<QString, Entry> loadTable();

    LazyTable<QHash<QString, Entry>> yomiganaTable;
    LazyTable<std::unique_ptr<MorphemeTagger>> tagger;
};
