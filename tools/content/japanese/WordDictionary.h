/// EDICT, indexed by spelling and by reading. Its quarter of a million lines stay one string; a word's English is only
/// taken apart when somebody asks for it.
#pragma once

#include "tools/content/common/Step.h"

#include <QMultiHash>

#include <vector>

namespace content {

struct Sense {
    QStringList Tags; ///< Parts of speech and usage, such as "v1", "uk" or "arch".
    QStringList Glosses;

    /// As many glosses as fit a translation balloon, without their notes.
    [[nodiscard]] QString Summary() const;
};

struct Word {
    QStringView Spelling;
    QStringView Reading; ///< The spelling itself for a word in kana.
    QStringView English;

    [[nodiscard]] bool IsCommon() const { return English.endsWith(u"/(P)/"); }
    /// At least one.
    [[nodiscard]] QList<Sense> Senses() const;
    [[nodiscard]] bool IsUsuallyKana() const;
};

class WordDictionary {
public:
    explicit WordDictionary(Step& step);
    Q_DISABLE_COPY_MOVE(WordDictionary)
    ~WordDictionary() = default;

    [[nodiscard]] const std::vector<Word>& Words() const { return words; }
    /// Both list common words first.
    [[nodiscard]] QList<const Word*> Spelt(QStringView spelling) const { return find(bySpelling, spelling); }
    [[nodiscard]] QList<const Word*> Read(QStringView reading) const { return find(byReading, reading); }
    /// `reading` is in hiragana throughout. Null when there is no such word.
    [[nodiscard]] const Word* Find(QStringView spelling, QStringView reading) const;

private:
    using Index = QMultiHash<QStringView, const Word*>;

    static QList<const Word*> find(const Index& index, QStringView key);

    QString text;
    std::vector<Word> words;
    Index bySpelling;
    Index byReading;
};

} // namespace content
