/*
 * Reads the score notation line by line into a list of pieces. Text before the first bar line is a
 * statement that begins a piece, sets one of its values or adds a voice; the bars after it go to
 * the voice added last. The parser therefore depends on order: piece, then instrument, then bars.
 * A piece is checked as a whole when the next one begins or the text ends, and any mistake throws
 * with the current line number.
 */
#include "tools/content/sound/Score.h"

#include "engine/Text.h"

#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace content {
namespace {

QStringList wordsOf(const QString& text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

class ScoreParser {
public:
    std::vector<Score> Parse(const QString& text)
    {
        for (const QString& line : text.split(u'\n')) {
            // Counted before comments are skipped, so that messages give the line as an editor
            // shows it.
            ++lineNo;
            if (line.startsWith(u'#'))
                continue;
            const QStringList sections = line.split(u'|');
            // A line that starts with a bar line has no statement and simply carries on the last
            // voice.
            if (const QStringList words = wordsOf(sections.first()); !words.isEmpty())
                readStatement(words);
            for (const QString& bar : sections.mid(1))
                readBar(wordsOf(bar));
        }
        // No further statement closes the last piece, so it is checked here.
        finishScore();
        return std::move(scores);
    }

private:
    void require(bool holds, const QString& mistake) const
    {
        if (!holds)
            throw std::runtime_error(u"line %1: %2"_s.arg(lineNo).arg(mistake).toStdString());
    }

    float number(const QStringList& words, int index) const
    {
        // An index past the end yields an empty string, which is no number either, so missing and
        // malformed values fail alike.
        bool isNumber = false;
        const float value = words.value(index).toFloat(&isNumber);
        require(isNumber, u"a number is missing after "_s + words.first());
        return value;
    }

    int pitch(const QString& name) const
    {
        const QRegularExpressionMatch match = notePattern.match(name);
        require(match.hasMatch(), u"not a note: "_s + name);
        // The position in this string is the number of semitones above C, the blanks standing for
        // the black keys: D is 2, E 4, F 5, B 11.
        const auto semitone = static_cast<int>(QStringView(u"C D EF G A B").indexOf(name.front()));
        const int accidental = match.captured(1) == u"#" ? 1 : match.captured(1) == u"b" ? -1 : 0;
        // A4 gives 12 * 5 + 9 = 69, and Bb3 gives 12 * 4 + 11 - 1 = 58.
        return 12 * (match.captured(2).toInt() + 1) + semitone + accidental;
    }

    Score& score()
    {
        require(!scores.empty(), u"a piece begins with `effect` or `music`"_s);
        return scores.back();
    }

    void readStatement(const QStringList& words)
    {
        const QString& keyword = words.first();
        if (keyword == u"effect" || keyword == u"music") {
            // Must run before the new piece is added, since it checks whichever piece is last.
            finishScore();
            require(words.size() == 2, u"a piece needs one name"_s);
            scores.push_back({.Name = words[1], .IsMusic = keyword == u"music"});
            barSteps = 0;
        } else if (keyword == u"step") {
            score().StepSeconds = number(words, 1);
            require(score().StepSeconds > 0, u"a step must take time"_s);
        } else if (keyword == u"level") {
            score().LevelDb = number(words, 1);
        } else if (keyword == u"room") {
            score().Room = number(words, 1);
        } else {
            const Instrument* instrument = Instrument::Find(keyword);
            require(instrument != nullptr, u"no such instrument: "_s + keyword);
            score().Voices.push_back({.PlayedOn = instrument, .Gain = number(words, 1), .Pan = number(words, 2)});
        }
    }

    void readBar(const QStringList& words)
    {
        require(!score().Voices.empty(), u"a bar needs an instrument"_s);
        // The first bar of a piece sets the length for all its voices. Only music is held to it;
        // the bars of an effect may differ.
        if (barSteps == 0)
            barSteps = words.size();
        require(!score().IsMusic || words.size() == barSteps, u"a bar is too long or too short"_s);

        Score::Voice& voice = score().Voices.back();
        for (const QString& word : words) {
            // `C4 - . E4+G4` makes a note at step 0 held for 2 steps, a rest, and a chord at step
            // 3, and leaves the voice 4 steps long. A hold may cross a bar line, as the notes
            // belong to the voice.
            if (word == u"-") {
                require(!voice.Notes.empty(), u"there is no note to hold"_s);
                ++voice.Notes.back().HeldSteps;
            } else if (word != u".") {
                Score::Note& note = voice.Notes.emplace_back();
                note.Step = voice.Steps;
                for (const QString& name : word.split(u'+'))
                    note.Pitches.push_back(pitch(name));
            }
            ++voice.Steps;
        }
    }

    void finishScore() const
    {
        if (scores.empty())
            return;
        const Score& last = scores.back();
        // Comes first because Steps() cannot take the longest of no voices.
        require(!last.Voices.empty(), last.Name + u" has no voice"_s);
        for (const Score::Voice& voice : last.Voices) {
            // A voice with a note has at least one step, so this also keeps the remainder below
            // from dividing by zero.
            require(!voice.Notes.empty(), last.Name + u" has a voice with no note"_s);
            // The mixer repeats shorter voices to fill the piece: 16 steps fit into 64, but 48 do
            // not.
            require(!last.IsMusic || last.Steps() % voice.Steps == 0,
                    last.Name + u" has a voice that does not end with the others"_s);
        }
    }

    const QRegularExpression notePattern{u"^[A-G]([#b]?)([1-8])$"_s};
    std::vector<Score> scores;
    int lineNo = 0;
    qsizetype barSteps = 0;
};

} // namespace

int Score::Steps() const
{
    return std::ranges::max(Voices, {}, &Voice::Steps).Steps;
}

std::vector<Score> ParseScores(const QString& text)
{
    // A new parser for each text, because line number, bar length and pieces are state that one
    // parse uses up.
    return ScoreParser().Parse(text);
}

} // namespace content
