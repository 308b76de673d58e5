/*
 * Finds an operator's command by its first two words, checks how many arguments follow, opens the
 * database and calls the command's handler. One table drives the lookup, the argument count, the
 * usage message and the help text. The listing commands print a line for each row, with tabs
 * between the cells.
 */
#include "server/cli/OperatorCommands.h"

#include "server/cli/CommandLine.h"
#include "server/storage/Moderation.h"
#include "server/storage/RemoteConfiguration.h"

#include <QRegularExpression>

#include <cstdio>

namespace server {
namespace {

using Arguments = QStringList;

/// Players wrote some of this: their control characters must not reach the operator's terminal.
void printRow(QStringList cells)
{
    // Done before the cells are joined: a tab or line break inside a comment becomes U+FFFD and
    // cannot pass for the end of a cell or row, while the separating tabs stay.
    cells.replaceInStrings(QRegularExpression(QStringLiteral(R"(\p{C})")), QString(QChar::ReplacementCharacter));
    std::puts(qUtf8Printable(cells.join(u'\t')));
}

/// Names and addresses stay texts even if they look like numbers.
QJsonValue typedValue(const QString& name, const QString& text)
{
    if (name.endsWith(u"Name"))
        return text;
    if (text == u"true" || text == u"false")
        return text == u"true";
    bool isNumber = false;
    // Whole numbers that fit an int become numbers, so 007 turns into 7; 1.5 and 3000000000 stay
    // texts.
    const int number = text.toInt(&isNumber);
    return isNumber ? QJsonValue(number) : QJsonValue(text);
}

void listConfiguration(Database& database, const Arguments&)
{
    const QCborMap values = RemoteConfiguration(database).All();
    for (const auto& [name, value] : values)
        printRow({name.toString(), value.toVariant().toString()});
}

void listComments(Database& database, const Arguments&)
{
    // Kanji, uid and revision stand first, in the order in which `comments accept` takes them.
    for (const Moderation::Post& post : Moderation(database).Unreviewed())
        printRow({post.Kanji, post.Uid, post.Revision, post.Language, post.Text});
}

// `Parameters` is counted as well as shown: spaces separate them, and a `[` marks an optional one.
// `Name` must be two words, or the lookup cannot match it.
struct Command {
    const char* Name;
    const char* Parameters;
    const char* Help;
    void (*Run)(Database&, const Arguments&);
};

// The handlers index their arguments unchecked, relying on `RunOperatorCommand` to have counted
// them. The optional revision is read with `value(2)`, which gives an empty text when there is
// none.
constexpr std::array<Command, 8> COMMANDS{{
    {"config list", "", "Show the remote configuration.", listConfiguration},
    {"config set", "NAME VALUE", "Set a text, a number, true or false.",
     [](Database& db, const Arguments& a) { RemoteConfiguration(db).Set(a[0], typedValue(a[0], a[1])); }},
    {"config unset", "NAME", "Remove a value.",
     [](Database& db, const Arguments& a) { RemoteConfiguration(db).Unset(a[0]); }},
    {"comments list", "", "Show what waits for review.", listComments},
    {"comments accept", "KANJI UID [REVISION]", "Show a comment to everybody.",
     [](Database& db, const Arguments& a) { Moderation(db).Review(a[0], a[1], true, a.value(2)); }},
    {"comments reject", "KANJI UID", "Hide a comment.",
     [](Database& db, const Arguments& a) { Moderation(db).Review(a[0], a[1], false); }},
    {"users block", "UID", "Keep a user from posting.",
     [](Database& db, const Arguments& a) { Moderation(db).SetBlocked(a[0], true); }},
    {"users unblock", "UID", "Let a user post again.",
     [](Database& db, const Arguments& a) { Moderation(db).SetBlocked(a[0], false); }},
}};

QString synopsis(const Command& command)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(command.Name), QLatin1String(command.Parameters));
}

} // namespace

QString DescribeOperatorCommands()
{
    // The longest synopsis has 36 characters, which leaves two spaces before its help. A longer
    // one would not be cut, but would push its help out of the column.
    constexpr int SYNOPSIS_WIDTH = 38;
    QStringList lines;
    for (const Command& command : COMMANDS)
        lines.append(QStringLiteral("  ") + synopsis(command).leftJustified(SYNOPSIS_WIDTH) +
                     QLatin1String(command.Help));
    return lines.join(u'\n');
}

void RunOperatorCommand(const QStringList& words, const QString& databaseLocation)
{
    const QString name = words.mid(0, 2).join(u' ');
    const auto* command =
        std::ranges::find_if(COMMANDS, [&](const Command& c) { return name == QLatin1String(c.Name); });
    if (command == COMMANDS.end())
        throw UsageError(QStringLiteral("There is no command \"%1\"; see --help").arg(name));

    const Arguments arguments = words.mid(2);
    const QString parameters = QLatin1String(command->Parameters);
    // For `KANJI UID [REVISION]` the most is 3 and the least 3 - 1 = 2; empty parameters give 0
    // for both.
    const qsizetype most = parameters.split(u' ', Qt::SkipEmptyParts).size();
    if (arguments.size() > most || arguments.size() < most - parameters.count(u'['))
        throw UsageError(QStringLiteral("Usage: ") + synopsis(*command));

    // Opened only now, so that a mistyped command does not touch the database.
    Database database(databaseLocation);
    command->Run(database, arguments);
}

} // namespace server
