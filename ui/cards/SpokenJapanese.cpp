/*
 * Turns a text into one sound per letter, then lets the tagger cut it into words and settles the
 * sound of each word. Readings from the markup come first; the tagger's reading is used only for a
 * word that still has a kanji in its sound. Particles are respelled as they are pronounced.
 */
#include "ui/cards/SpokenJapanese.h"

#include "core/kanji/LetterUtils.h"
#include "core/kanji/YomiganaManager.h"
#include "core/questions/Markup.h"
#include "engine/Text.h"

#include <QRegularExpression>

namespace {

/// A plain text and what to say for each of its letters.
struct Script {
    // `ToKana` uses word positions in `Text` as indexes into `Sounds`, so the two must grow
    // together.
    QString Text;
    QStringList Sounds;

    void AddPlain(QStringView plain)
    {
        Text += plain;
        Sounds += LetterUtils::SplitLetters(plain);
    }
};

Script scriptOf(QString markup)
{
    // Hyphens go along with the tags, so み-つ is spoken as みつ.
    markup.remove(QRegularExpression(u"<[^>]*>|-"_s)).replace(Markup::WORD_DELIMITER, u' ');
    const Markup::Sentence sentence = Markup::Parse(markup);
    Script script;
    for (const Markup::Group& group : sentence.Groups) {
        script.AddPlain(group.Before);
        script.AddPlain(group.Kanji);
        const QString yomi = group.Yomi.toString().remove(Markup::PERMANENT_HINT.toString());
        if (!group.Kanji.isEmpty() && !yomi.isEmpty())
            script.Sounds.last() = yomi;
    }
    script.AddPlain(sentence.Tail);
    return script;
}

QString pronounceParticle(QString particle)
{
    // Works on the whole word, so a particle では becomes でわ.
    return particle.replace(u'は', u'わ').replace(u'へ', u'え').replace(u'を', u'お');
}

} // namespace

QString SpokenJapanese::ToKana(const QString& text)
{
    Script script = scriptOf(text);
    // A list of readings is no sentence: its は is not a particle.
    if (!LetterUtils::IsKanjiLetterIncluded(script.Text))
        return script.Text;

    for (const Morpheme& word : YomiganaManager::Instance().GetTagger().Parse(script.Text)) {
        const auto first = script.Sounds.begin() + word.Start;
        const auto last = script.Sounds.begin() + word.End();
        QString sound = QStringList(first, last).join(QString());
        if (word.PartOfSpeech == u"助詞")
            sound = pronounceParticle(sound);
        else if (LetterUtils::IsKanjiLetterIncluded(sound) && !word.Reading.isEmpty())
            sound = word.Reading;
        // The word's sound goes on its first letter and the others are emptied, not removed, so
        // that the positions of later words still fit.
        std::fill(first, last, QString());
        *first = sound;
    }
    return script.Sounds.join(QString());
}
