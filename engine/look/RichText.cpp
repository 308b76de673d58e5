#include "engine/look/RichText.h"

#include "engine/Text.h"

#include <QRegularExpression>

namespace {

const QRegularExpression TAG(uR"re(<(?:color="?(#[0-9A-Fa-f]{6}|[a-z]+)([0-9A-Fa-f]{2})?"?|(/color)|/?[biu]|br)>)re"_s);
/// Invisible, and breaks a tag when it follows the "<".
constexpr QChar WORD_JOINER(0x2060);

RichText::PhraseFinder& phraseFinder()
{
    static RichText::PhraseFinder finder;
    return finder;
}

/// Kana, kanji and their punctuation, between which a line may otherwise break anywhere.
bool isJapanese(QChar letter)
{
    return letter.unicode() >= 0x3000 && letter.unicode() < 0xA000;
}

/// Joins the letters of each phrase, so that a line breaks only between phrases; a phrase longer than a line still
/// breaks where it must.
QString keepPhrases(const QString& text)
{
    if (!phraseFinder())
        return text;
    QString kept;
    qsizetype run = 0;
    const auto flush = [&](qsizetype end) {
        const QString letters = text.mid(run, end - run);
        const std::optional<QList<qsizetype>> starts =
            letters.size() > 1 ? phraseFinder()(letters) : std::optional<QList<qsizetype>>{};
        for (qsizetype i = 0; i < letters.size(); ++i) {
            if (i > 0 && starts && !starts->contains(i))
                kept += WORD_JOINER;
            kept += letters[i];
        }
    };
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && isJapanese(text[i]))
            continue;
        flush(i);
        if (i < text.size())
            kept += text[i];
        run = i + 1;
    }
    return kept;
}

QString styledLiteral(const QString& text)
{
    return keepPhrases(text.toHtmlEscaped().remove(WORD_JOINER)).replace(u'\n', u"<br>"_s);
}

QString styledTag(const QRegularExpressionMatch& tag)
{
    if (tag.hasCaptured(3))
        return u"</font>"_s;
    if (!tag.hasCaptured(1))
        return tag.captured();
    // We write alpha last, Qt first.
    QString color = tag.captured(1);
    if (color.startsWith(u'#'))
        color.insert(1, tag.captured(2));
    return u"<font color=\"%1\">"_s.arg(color);
}

} // namespace

QString RichText::Escape(QString text)
{
    return text.replace(u'<', u"<"_s + WORD_JOINER);
}

QString RichText::Colored(const QString& text, QColor color)
{
    return u"<color=%1>%2</color>"_s.arg(color.name(), Escape(text));
}

void RichText::SetPhraseFinder(PhraseFinder finder)
{
    phraseFinder() = std::move(finder);
}

QString RichText::ToStyledText(const QString& markup)
{
    QString styled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : TAG.globalMatch(markup)) {
        styled += styledLiteral(markup.mid(done, tag.capturedStart() - done)) + styledTag(tag);
        done = tag.capturedEnd();
    }
    return styled + styledLiteral(markup.mid(done));
}

QString RichText::KeepPhrases(const QString& text)
{
    return keepPhrases(text);
}

QString RichText::ToPlainText(QString markup)
{
    return markup.replace(u"<br>"_s, u"\n"_s).remove(TAG).remove(WORD_JOINER);
}
