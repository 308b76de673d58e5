/*
 * Declares the server's options in one table, parses the arguments against it, and turns the texts
 * into checked, typed values. Parsing happens once, in the constructor; the other methods read the
 * parser when they are called. A bad port or certificate is therefore reported only when somebody
 * asks for it, and an operator command that needs just the settings does not trip over them.
 */
#include "server/cli/CommandLine.h"

#include "net/protocol/Addresses.h"
#include "server/cli/OperatorCommands.h"
#include "server/storage/Database.h"

#include <QFile>
#include <QSslKey>
#include <QStandardPaths>
#include <QUrl>

namespace server {
namespace {

struct Option {
    const char* Name;
    const char* Value;
    const char* Default;
    const char* Help;
};

// The methods below look options up by these names as plain strings, so a renamed entry must be
// renamed there too. The defaults of `database` and `workers` depend on the surroundings: they
// stay empty here and are worked out in `ServerSettings`.
constexpr std::array<Option, 12> OPTIONS{{
    {"listen", "address", "127.0.0.1", "The address to listen on."},
    {"port", "number", "7457", "The port; 0 takes any free one."},
    {"database", "location", "",
     "A SQLite file or a postgresql:// URL. Default: $TESSARO_DATABASE, else a file in the user's data folder."},
    {"certificate", "file", "", "Serve wss:// with this certificate chain (PEM)."},
    {"key", "file", "", "The certificate's private key (PEM)."},
    {"allow-plain", "", "", "Allow ws:// on an address other than loopback, as behind a TLS proxy."},
    {"issuer", "url", "https://accounts.google.com", "The OpenID Connect issuer."},
    {"client-id", "id", "", "The game's client id there. A client secret goes in $TESSARO_CLIENT_SECRET."},
    {"workers", "number", "", "Database connections. Default: 1 for SQLite, 4 for PostgreSQL."},
    {"rate-limit", "number", "500", "Messages a second for each connection and each user; 0 for no limit."},
    {"sign-ups", "number", "120", "New anonymous users a minute, over all connections; 0 for no limit."},
    {"fresh-login", "seconds", "86400", "How recent a sign-in must be to delete its account."},
}};

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
{
    parser.setApplicationDescription(
        QStringLiteral("Tessaro's server: accounts, sync, leaderboards, shared courses and comments, battle rooms.\n"
                       "Without a command it serves until it is stopped. Commands:\n") +
        DescribeOperatorCommands());
    parser.addHelpOption();
    parser.addVersionOption();
    for (const Option& option : OPTIONS) {
        const QLatin1String fallback(option.Default);
        const QString note = fallback.isEmpty() ? QString() : QStringLiteral(" Default: %1.").arg(fallback);
        parser.addOption(
            {QLatin1String(option.Name), QLatin1String(option.Help) + note, QLatin1String(option.Value), fallback});
    }
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("One of the commands above."),
                                 QStringLiteral("[command]"));
    parser.process(arguments);
}

Settings CommandLine::ServerSettings() const
{
    constexpr int POSTGRES_WORKERS = 4;
    constexpr int MAX_WORKERS = 256;
    constexpr int UNBOUNDED = std::numeric_limits<int>::max();
    const QString defaultFile =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/server.sqlite");

    Settings settings;
    // The option wins over the variable, and the variable over the file. A variable that is set
    // but empty does not fall back to the file: it gives an empty location, which is refused next.
    settings.Database = has("database") ? text("database") : qEnvironmentVariable("TESSARO_DATABASE", defaultFile);
    if (settings.Database.isEmpty() ||
        (settings.Database.contains(u"://") && !Database::IsPostgresUrl(settings.Database)))
        throw UsageError(QStringLiteral("The database is a file's path or a postgresql:// URL"));
    // `has` is true only for an option that was given. The default text of `workers` is empty,
    // which `number` would refuse, so it is read only then; SQLite without it keeps the value that
    // `Settings` starts with.
    if (has("workers"))
        settings.Workers = number("workers", 1, MAX_WORKERS);
    else if (Database::IsPostgresUrl(settings.Database))
        settings.Workers = POSTGRES_WORKERS;
    settings.Providers = {{QStringLiteral("google"), provider("issuer", "client-id", "TESSARO_CLIENT_SECRET")}};
    settings.RateLimit = number("rate-limit", 0, UNBOUNDED);
    settings.SignUpsPerMinute = number("sign-ups", 0, UNBOUNDED);
    settings.FreshLogin = std::chrono::seconds(number("fresh-login", 0, UNBOUNDED));
    return settings;
}

QHostAddress CommandLine::Address() const
{
    QHostAddress address(text("listen"));
    if (address.isNull())
        throw UsageError(QStringLiteral("--listen needs an IP address"));
    if (!address.isLoopback() && !has("certificate") && !has("allow-plain"))
        throw UsageError(QStringLiteral("Logins would cross the network unencrypted: give --certificate and --key, "
                                        "or --allow-plain"));
    return address;
}

quint16 CommandLine::Port() const
{
    // The range ends at 65535, so the cast loses nothing.
    return static_cast<quint16>(number("port", 0, std::numeric_limits<quint16>::max()));
}

std::optional<QSslConfiguration> CommandLine::Tls() const
{
    // With only one of the two given, `fileContent` throws for the other, so half a configuration
    // does not fall back to plain connections.
    if (!has("certificate") && !has("key"))
        return std::nullopt;
    const QList<QSslCertificate> chain = QSslCertificate::fromData(fileContent("certificate"));
    if (chain.isEmpty())
        throw UsageError(QStringLiteral("--certificate holds no PEM certificate"));
    // The first certificate of the chain is the server's own, and its algorithm tells how to read
    // the key. A key behind a passphrase comes out null, as none is passed.
    const QSslKey key(fileContent("key"), chain.first().publicKey().algorithm());
    if (key.isNull())
        throw UsageError(QStringLiteral("--key holds no unencrypted PEM key for that certificate"));

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // Players have no certificates.
    return tls;
}

int CommandLine::number(const char* option, int lowest, int highest) const
{
    bool isNumber = false;
    const int value = text(option).toInt(&isNumber);
    // A text that is no number, or one too large for an int, reads as 0, which several ranges
    // allow, so `isNumber` must be tested too. For the port, 70000 parses but lies above 65535 and
    // is refused.
    if (!isNumber || value < lowest || value > highest)
        throw UsageError(
            QStringLiteral("--%1 needs a number from %2 to %3").arg(QLatin1String(option)).arg(lowest).arg(highest));
    return value;
}

QByteArray CommandLine::fileContent(const char* option) const
{
    QFile file(text(option));
    if (!has(option) || !file.open(QIODevice::ReadOnly))
        throw UsageError(QStringLiteral("--%1 needs a file that can be read").arg(QLatin1String(option)));
    return file.readAll();
}

IdentityProvider CommandLine::provider(const char* issuer, const char* clientId, const char* secretVariable) const
{
    // Only the issuer is checked: client id and secret may be empty, and `IdentityVerifier` leaves
    // out a provider without a client id.
    if (!net::IsConfidential(QUrl(text(issuer))))
        throw UsageError(QStringLiteral("--%1 needs an https:// address").arg(QLatin1String(issuer)));
    return {text(issuer), text(clientId), qEnvironmentVariable(secretVariable)};
}

} // namespace server
