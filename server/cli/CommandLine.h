/// The options of `tessaro-server`.
#pragma once

#include "server/Settings.h"

#include <QCommandLineParser>
#include <QHostAddress>
#include <QSslConfiguration>

#include <optional>

namespace server {

/// A mistake in how the program was called, with a message for the operator.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// Every operation throws `UsageError`.
class CommandLine {
public:
    /// Exits on `--help`, `--version` and unknown options.
    explicit CommandLine(const QStringList& arguments);

    /// The operator's command and its arguments; empty to serve.
    QStringList Command() const { return parser.positionalArguments(); }
    Settings ServerSettings() const;
    /// Refuses to expose a plain connection beyond this machine, unless told to.
    QHostAddress Address() const;
    quint16 Port() const;
    std::optional<QSslConfiguration> Tls() const;

private:
    QString text(const char* option) const { return parser.value(QLatin1String(option)); }
    bool has(const char* option) const { return parser.isSet(QLatin1String(option)); }
    int number(const char* option, int lowest, int highest) const;
    QByteArray fileContent(const char* option) const;
    IdentityProvider provider(const char* issuer, const char* clientId, const char* secretVariable) const;

    QCommandLineParser parser;
};

} // namespace server
