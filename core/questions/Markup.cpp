#include "core/questions/Markup.h"

#include "engine/Text.h"

#include <algorithm>
#include <optional>

namespace Markup {
namespace {

// In the order of `Kind`.
constexpr QStringView OPENERS = u"[({";
constexpr QStringView CLOSERS = u"])}";
constexpr QStringView EMPTY_GROUP = u"br";
constexpr QStringView PUNCTUATION = u"。、！.,!";

bool isBracket(QChar letter)
{
    return OPENERS.contains(letter) || CLOSERS.contains(letter);
}

/// The group that `text` starts with. Groups do not nest, so the next bracket has to be its closer.
std::optional<Group> leadingGroup(QStringView text)
{
    const qsizetype kind = OPENERS.indexOf(text.front());
    if (kind < 0)
        return std::nullopt;
    const auto* closer = std::find_if(text.begin() + 1, text.end(), isBracket);
    if (closer == text.end() || *closer != CLOSERS[kind])
        return std::nullopt;

    Group group;
    group.Type = static_cast<Kind>(kind);
    group.Whole = QStringView(text.begin(), closer + 1);
    const QStringView content(text.begin() + 1, closer);
    if (content == EMPTY_GROUP)
        return group;
    if (content.indexOf(u',') != 1)
        return std::nullopt;
    group.Kanji = content.first(1);
    group.Yomi = content.sliced(2);
    return group;
}

/// Follows a sentence letter by letter. Unlike the parser, which passes over whatever is no group, it says why.
class FormatCheck {
public:
    explicit FormatCheck(const QString& text) : text(text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            switch (text[i].unicode()) {
            case u'[':
            case u'(': open(i); break;
            case u']':
            case u')': close(text[i]); break;
            case u',': passComma(); break;
            case u'［':
            case u'］': report(u"NG char found."_s); break;
            default: (isPastComma ? yomi : kanji) += text[i];
            }
        }
        compareCounts();
    }

    QStringList Faults;

private:
    void report(const QString& message) { Faults << message + u" question_string:"_s + text; }

    void open(qsizetype index)
    {
        if (isInGroup)
            report(u"Parenthesis format error."_s);
        if (text[index] == u'[') {
            const QString letter = text.mid(index + 1, 1);
            if (blankKanji.contains(letter))
                report(u"Duplicate Kanji Letters found."_s);
            blankKanji << letter;
            isInBlank = true;
        }
        if (index + 1 == text.size())
            report(u"Format error."_s);
        if (text.mid(index + 2, 1) != u',')
            report(u"Comma index error."_s);
        ++openers;
        kanji.clear();
        yomi.clear();
        isPastComma = false;
        isInGroup = true;
    }

    void close(QChar closer)
    {
        if (isInBlank && closer != u']')
            report(u"Parenthesis type mismatch."_s);
        if (!isInGroup)
            report(u"Parenthesis format error."_s);
        if (kanji.size() > 1)
            Faults << u"kanji_letter too long. kanji:%1, yomi:%2, question_string:%3"_s.arg(kanji, yomi, text);
        ++closers;
        isInBlank = false;
        isInGroup = false;
    }

    void passComma()
    {
        ++commas;
        isPastComma = true;
    }

    void compareCounts()
    {
        if (openers != closers) {
            Faults << u"Parenthesis num error. question_string:%1, num_open_parentyesis:%2, num_close_parentyesis:%3"_s
                          .arg(text, QString::number(openers), QString::number(closers));
        }
        if (openers != commas) {
            Faults << u"Comma num error. question_string:%1, num_open_parenthesis:%2, num_commas:%3"_s.arg(
                text, QString::number(openers), QString::number(commas));
        }
    }

    QString text;
    QString kanji;
    QString yomi;
    QStringList blankKanji;
    int openers = 0;
    int closers = 0;
    int commas = 0;
    bool isInGroup = false;
    bool isInBlank = false;
    bool isPastComma = false;
};

} // namespace

Sentence Parse(QStringView text)
{
    Sentence sentence;
    qsizetype plainStart = 0;
    for (qsizetype i = 0; i < text.size();) {
        std::optional<Group> group = leadingGroup(text.sliced(i));
        if (!group) {
            sentence.HasStrayBracket |= isBracket(text[i++]);
            continue;
        }
        group->Before = text.sliced(plainStart, i - plainStart);
        sentence.Groups.push_back(*group);
        plainStart = i += group->Whole.size();
    }
    sentence.Tail = text.sliced(plainStart);
    return sentence;
}

QString Write(Kind kind, QStringView kanji, QStringView yomi)
{
    const auto bracket = static_cast<qsizetype>(kind);
    return OPENERS[bracket] + kanji.toString() + u',' + yomi.toString() + CLOSERS[bracket];
}

void AppendPlain(QString& plain, QStringView text)
{
    for (const QChar letter : text) {
        if (letter != u' ' && letter != WORD_DELIMITER)
            plain += letter;
        else if (!plain.endsWith(u' '))
            plain += u' ';
    }
}

QStringList BreakIntoLines(QStringView text, int lettersInLine)
{
    QStringList lines;
    qsizetype lineStart = 0;
    qsizetype previousCell = 0;
    int cells = 0;
    const auto endLine = [&](qsizetype end, qsizetype nextStart) {
        lines << text.sliced(lineStart, end - lineStart).toString();
        lineStart = nextStart;
    };

    for (qsizetype i = 0; i < text.size();) {
        if (text.sliced(i).startsWith(NEW_LINE_TAG)) {
            endLine(i, i + NEW_LINE_TAG.size());
            i = lineStart;
            cells = 0;
            continue;
        }
        if (cells >= std::max(1, lettersInLine)) {
            const bool carriesLastCell = PUNCTUATION.contains(text[i]) && cells > 1;
            const qsizetype cut = carriesLastCell ? previousCell : i;
            endLine(cut, cut);
            cells = carriesLastCell ? 1 : 0;
        }
        const std::optional<Group> group = leadingGroup(text.sliced(i));
        previousCell = i;
        // A letter outside the basic plane is one cell, never cut in two.
        const bool isPair = i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
        i += group ? group->Whole.size() : isPair ? 2 : 1;
        ++cells;
    }
    if (lineStart < text.size())
        endLine(text.size(), text.size());
    return lines;
}

QStringList CheckFormat(const QString& text)
{
    return FormatCheck(text).Faults;
}

} // namespace Markup
