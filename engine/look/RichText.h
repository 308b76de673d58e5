/// The few tags that our texts use: <color=#RRGGBB[AA]> or <color=name>, <b>, <i>, <u> and <br>. Anything else is
/// shown as it stands, so no text can make the renderer load a file.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class RichText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// For a name, title or sentence that goes into a text with tags: it looks the same but holds no tag.
    static QString Escape(QString text);
    /// `text`, escaped, in a colour.
    static QString Colored(const QString& text, QColor color);

    /// Where the phrases of a Japanese text begin, from its second phrase on; nothing when it cannot tell.
    using PhraseFinder = std::function<std::optional<QList<qsizetype>>(const QString& letters)>;
    /// Once set, a styled text keeps each Japanese phrase on one line where a line has room for it, so that no line
    /// breaks inside a word or leaves its last letter alone.
    static void SetPhraseFinder(PhraseFinder finder);

    Q_INVOKABLE static QString ToStyledText(const QString& markup);
    /// A styled paragraph, whose lines end as KeepParagraph's do.
    Q_INVOKABLE static QString ToStyledParagraph(const QString& markup);
    /// A plain text with its phrases kept as above, and a short quoted name ("New course") on one line.
    Q_INVOKABLE static QString KeepPhrases(const QString& text);
    /// A plain paragraph, with its phrases kept, whose last line never holds one word alone: the last two words of
    /// each line of three or more words stay together, unless that would make a run too long to break well.
    Q_INVOKABLE static QString KeepParagraph(const QString& text);
    Q_INVOKABLE static QString ToPlainText(QString markup);

    /// The width of the widest run of a plain text that no line may break: a word, or the words it keeps together.
    static qreal WidestRun(const QString& text, const QFont& font);
    /// The lines of these runs, each a list of them, when they are set side by side, each whole, and wrap at `width`:
    /// as many lines as they take there, as even as they can be, and none of one run alone that the runs beside it
    /// could share. Each run is measured as the plain text of its markup.
    Q_INVOKABLE static QVariantList BalanceRuns(const QStringList& runs, const QFont& font, qreal width);
    /// `Balance` of items that a line breaks only after the separator that follows each (a list's "、"), never inside
    /// one; each item is measured as the plain text of its markup.
    Q_INVOKABLE static QVariantMap BalanceList(const QStringList& items, const QString& separator, const QFont& font,
                                               qreal width);
    /// How many lines of a text that `Balance` breaks at `width` hold one word alone, or one run it keeps together,
    /// in no more than half the width of its widest line: a stub between longer lines.
    static int LoneRuns(const QString& text, const QFont& font, qreal width);
    /// How many lines of a text that `Balance` breaks at `width` end on the first words of a sentence begun on them,
    /// with more than half of it on the next line, unless they end on a comma; a line it takes more than wrapping
    /// gives it so as not to leave one counts as one.
    static int HangingStarts(const QString& text, const QFont& font, qreal width);
    /// How a plain text wraps at `width` in as many lines as it takes there, but with those lines as even as its
    /// breaks allow, not filled one by one to leave a stub at its end, as a message in a box of its size wants.
    /// Prose in a column of its own (`fillsMeasure`) fills the measure instead, each line as full as its breaks
    /// allow, and pulls down only enough to end on a last line of at least a third of the measure, spread over the
    /// lines before it so that none of them breaks well short.
    /// The width of each line ("widths"), of the widest ("width") and, where `height` is given, the largest pixel
    /// size up to the font's at which the text fits it ("pixelSize").
    Q_INVOKABLE static QVariantMap Balance(const QString& text, const QFont& font, qreal width, qreal height = 0,
                                           qreal lineHeight = 1, int minimumPixelSize = 1, bool fillsMeasure = false);
    /// The same for a text with tags, as ToStyledParagraph shows it: its bold words measured bold.
    Q_INVOKABLE static QVariantMap BalanceMarkup(const QString& markup, const QFont& font, qreal width,
                                                 qreal height = 0, qreal lineHeight = 1, int minimumPixelSize = 1,
                                                 bool fillsMeasure = false);
};
