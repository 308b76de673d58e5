/*
 * Flattens marked-up text into plain letters and a parallel list of sounds, so that one index
 * range cuts out both a spelling and its reading.
 */
#include "tools/content/japanese/ReadText.h"

#include "core/kanji/LetterUtils.h"
#include "core/questions/Markup.h"

namespace content {

ReadText::ReadText(const QString& markup)
{
    const auto appendText = [this](QStringView text) {
        const qsizetype start = Plain.size();
        Markup::AppendPlain(Plain, text);
        // Splits what was really added to `Plain`, not `text`, as their lengths may differ.
        Sounds += LetterUtils::SplitLetters(LetterUtils::ConvertKatakanaToHiragana(Plain.sliced(start)));
    };

    const Markup::Sentence sentence = Markup::Parse(markup);
    for (const Markup::Group& group : sentence.Groups) {
        appendText(group.Before);
        if (group.Kanji.isEmpty())
            continue;
        // Taken before the kanji is appended, so it is the index of the blank's own letter.
        if (group.Type == Markup::Kind::Blank)
            Blanks << Plain.size();
        Plain += group.Kanji;
        Sounds << group.Yomi.toString().remove(Markup::PERMANENT_HINT.toString());
    }
    appendText(sentence.Tail);
}

QString ReadText::Reading(qsizetype start, qsizetype end) const
{
    return LetterUtils::ListToString(Sounds.sliced(start, end - start));
}

} // namespace content
