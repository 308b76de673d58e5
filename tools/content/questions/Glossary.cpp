/*
 * Gathers the English of Japanese words and decides where a sentence is cut into words. Cut walks
 * the morphemes, asks translate for the longest stretch that has English, and records what it
 * finds through add, which AddExampleWord feeds too. The meanings grow with these calls, so Write
 * belongs after the last of them. A word with kanji is looked up by spelling and reading together;
 * a word in kana has only its sound, so there the sentence's English has to settle which homophone
 * is meant.
 */
#include "tools/content/questions/Glossary.h"

#include "core/kanji/LetterUtils.h"

#include <QJsonArray>

#include <algorithm>

namespace content {
namespace {

constexpr std::size_t MAX_MORPHEMES_IN_COMPOUND = 4;
constexpr qsizetype MAX_MEANINGS = 3;
/// They occur in too many sentences to say anything about a word.
constexpr QStringView FUNCTION_WORDS = u" the and for with from out off not that this there one are was has have get ";

bool isGrammar(const Morpheme& morpheme)
{
    return morpheme.PartOfSpeech == u"助詞" || morpheme.PartOfSpeech == u"助動詞" || morpheme.PartOfSpeech == u"記号";
}

/// Such as ます, た, て, られる or the いる of 読んでいる.
bool isEnding(const Morpheme& morpheme)
{
    // Of the conjunctive particles, these three are taken into the word before them; any other
    // stays outside it.
    if (morpheme.Subclass == u"接続助詞")
        return morpheme.Surface == u"て" || morpheme.Surface == u"で" || morpheme.Surface == u"ば";
    if (morpheme.BaseForm == u"つ" ||
        morpheme.BaseForm == u"り") // Classical; in our text, the middle of a word in kana.
        return false;
    return morpheme.Inflects() && morpheme.Subclass != u"自立" && !LetterUtils::IsKanjiLetterIncluded(morpheme.Surface);
}

/// The verb behind a potential form, such as 書く for 書ける; anything else comes back unchanged.
QString withoutPotential(const QString& verb)
{
    // The two kana rows run in parallel and must keep the same length and order. For 書ける the
    // letter before る is け, at index 1, which gives く and so 書く. A plain verb such as 食べる would
    // become 食ぶ, so translate tries this only after the verb itself was not found.
    const qsizetype row = verb.size() > 2 && verb.endsWith(u'る')
                              ? QStringView(u"えけげせてねべめれ").indexOf(verb[verb.size() - 2])
                              : -1;
    return row < 0 ? verb : verb.chopped(2) + QStringView(u"うくぐすつぬぶむる")[row];
}

QStringList englishWords(QString text)
{
    for (QChar& letter : text)
        letter = letter.isLetter() ? letter.toLower() : u' ';
    return text.split(u' ', Qt::SkipEmptyParts);
}

/// Whether the main word of one of the sense's glosses occurs in the English, in any regular form.
bool isEchoed(const Sense& sense, const QStringList& english)
{
    constexpr qsizetype MIN_STEM = 3;
    constexpr qsizetype MAX_ENDING = 4;
    return std::ranges::any_of(sense.Glosses, [&](const QString& gloss) {
        const QStringList words = englishWords(gloss.section(u'(', 0, 0));
        // "to eat" gives "eat", while "to be late" and "school trip" give their last words. A
        // gloss that opens with a bracket leaves no words, and value() then returns an empty head,
        // which never matches.
        const QString head = words.value(words.startsWith(u"to"_s) && words.value(1) != u"be" ? 1 : words.size() - 1);
        // Dropping the last e or y lets "carry", as "carr", match "carries", and "make", as "mak",
        // match "making". The limit on endings keeps "cat" from matching "category", whose 8
        // letters exceed 3 + 4.
        const QString stem =
            head.size() > MIN_STEM && (head.endsWith(u'e') || head.endsWith(u'y')) ? head.chopped(1) : head;
        return stem.size() >= MIN_STEM && !FUNCTION_WORDS.contains(u' ' + head + u' ') &&
               std::ranges::any_of(english, [&](const QString& word) {
                   return word.startsWith(stem) && word.size() <= stem.size() + MAX_ENDING;
               });
    });
}

std::optional<Sense> echoedSense(const Word& word, const QStringList& english)
{
    for (const Sense& sense : word.Senses()) {
        if (!sense.Tags.contains(u"arch") && !sense.Tags.contains(u"vulg") && isEchoed(sense, english))
            return sense;
    }
    return std::nullopt;
}

bool isSameClass(const Word& word, const Morpheme& morpheme)
{
    // The first sense stands for the whole entry, which must therefore have at least one sense.
    const bool isVerb = std::ranges::any_of(word.Senses().front().Glosses,
                                            [](const QString& gloss) { return gloss.startsWith(u"to "); });
    return isVerb == (morpheme.PartOfSpeech == u"動詞");
}

} // namespace

Glossary::Glossary(Step& step, const WordDictionary& dictionary) : dictionary(dictionary)
{
    for (const Row& row : step.ReadRows(u"data/kanji/word_translations.tsv"_s))
        ownTranslations[row[0]] = row[1];
}

void Glossary::add(const QString& word, const QString& english)
{
    if (QStringList& known = meanings[word]; !known.contains(english))
        known << english;
}

bool Glossary::AddExampleWord(const ReadText& word)
{
    // Our own translation goes before the dictionary's, and is enough by itself for a word that
    // the dictionary lacks.
    const Word* entry = dictionary.Find(word.Plain, word.Reading(0, word.Plain.size()));
    const QString english =
        ownTranslations.value(word.Plain, entry != nullptr ? entry->Senses().front().Summary() : QString());
    if (!english.isEmpty())
        add(word.Plain, english);
    return !english.isEmpty();
}

QString Glossary::translate(const Context& sentence, std::span<const Morpheme> word) const
{
    // The dictionary form, spelt and as the author reads it.
    const Morpheme& last = word.back();
    // The stem is what the surface shares with the dictionary form. For 書い and 書く that is one
    // letter, so the ending is く and the word is looked up as 書く, read かく.
    const qsizetype shared = std::ranges::mismatch(last.Surface, last.BaseForm).in1 - last.Surface.begin();
    const QString ending = last.BaseForm.sliced(shared);
    const QString spelling = sentence.Text.Spelling(word.front().Start, last.Start + shared) + ending;
    const QString reading = sentence.Text.Reading(word.front().Start, last.Start + shared) + ending;
    const QStringList english = englishWords(sentence.English);
    const bool isOneMorpheme = word.size() == 1;

    if (LetterUtils::IsKanjiLetterIncluded(spelling)) {
        const Word* entry = dictionary.Find(spelling, reading);
        if (entry == nullptr && last.PartOfSpeech == u"動詞")
            entry = dictionary.Find(withoutPotential(spelling), withoutPotential(reading));
        // In 来ます the stem is read き, so the reading built above is きる and finds nothing.
        if (entry == nullptr && spelling == u"来る") // Its stem changes sound too.
            entry = dictionary.Find(spelling, u"くる");
        if (entry == nullptr)
            return {};
        // Our own translation comes first, then the sense echoed in the sentence's English, then
        // the entry's first sense.
        return ownTranslations.value(spelling,
                                     echoedSense(*entry, english).value_or(entry->Senses().front()).Summary());
    }

    if (isOneMorpheme && !sentence.IsClassical && ownTranslations.contains(spelling))
        return ownTranslations[spelling];
    if (isGrammar(last))
        return {};
    QList<const Word*> homophones = dictionary.Read(spelling);
    homophones.removeIf([&](const Word* each) { return !isSameClass(*each, last); });
    for (const Word* each : std::as_const(homophones)) {
        if (const std::optional<Sense> sense = echoedSense(*each, english))
            return sense->Summary();
    }
    // With no hint in the English, better no translation than that of another word.
    if (homophones.size() > 1)
        homophones.removeIf([](const Word* each) { return !each->IsCommon(); });
    // Without an echo, a word in kana is translated only if a single candidate is left and it has
    // three letters or more. A sole homophone skipped the filter above, so whether it is common is
    // tested here.
    const bool isCertain = isOneMorpheme && !sentence.IsClassical && homophones.size() == 1 && spelling.size() > 2 &&
                           (homophones.front()->IsCommon() || homophones.front()->IsUsuallyKana());
    return isCertain ? homophones.front()->Senses().front().Summary() : QString();
}

QString Glossary::Cut(const Context& sentence, const QList<Morpheme>& morphemes)
{
    QStringList cuts;
    qsizetype position = 0;
    const auto cutLettersUpTo = [&](qsizetype end) {
        while (position < end)
            cuts << QString::number(++position);
    };

    for (std::span<const Morpheme> rest(morphemes.constData(), morphemes.size()); !rest.empty();) {
        const auto joinsOn = [&rest](std::size_t i) { return i < rest.size() && rest[i].Start == rest[i - 1].End(); };

        // The longest compound that the dictionary knows, and then its endings.
        std::size_t length = 1;
        while (length < MAX_MORPHEMES_IN_COMPOUND && joinsOn(length) && !isGrammar(rest[0]) && !isGrammar(rest[length]))
            ++length;
        QString english = translate(sentence, rest.first(length));
        // Gives up one morpheme at a time from the end, down to the first alone.
        while (english.isEmpty() && length > 1)
            english = translate(sentence, rest.first(--length));
        if (rest[length - 1].Inflects()) {
            while (joinsOn(length) && isEnding(rest[length]))
                ++length;
        }

        const qsizetype start = rest.front().Start;
        const qsizetype end = rest[length - 1].End();
        // With five letters and one word on letters 2 to 4, start is 1 and end is 4, and the cuts
        // are 1,4,5. A stretch without English leaves position where it was, so its letters are
        // cut singly by the next call of cutLettersUpTo.
        if (!english.isEmpty() && end - start > 1) {
            cutLettersUpTo(start);
            cuts << QString::number(position = end);
            add(sentence.Text.Spelling(start, end), english);
        }
        rest = rest.subspan(length);
    }
    cutLettersUpTo(sentence.Text.Plain.size());
    return cuts.join(u',');
}

void Glossary::Write(Step& step) const
{
    QJsonArray rows;
    for (auto [word, senses] : meanings) {
        // The game looks words up by spelling alone, so one with several meanings shows each, briefly.
        if (senses.size() > 1) {
            for (QString& sense : senses)
                sense = sense.section(u", "_s, 0, 0);
            // Shortening can make two meanings equal: "to go, to move" and "to go, to leave" both
            // become "to go".
            senses.removeDuplicates();
        }
        rows << QJsonObject{{u"Key"_s, word}, {u"En"_s, senses.mid(0, MAX_MEANINGS).join(u"; ")}};
    }
    step.WriteJson(u"Common/word_translation"_s, {{u"RawTranslationEntries"_s, rows}});
}

} // namespace content
