/// A real OpenID Connect issuer (issuer.mjs), and a browser for it: while this lives, a sign-in page that the game
/// opens is followed through to the game's loopback port.
#pragma once

#include "tests/harness/servers/ChildProcess.h"

#include <QJsonObject>
#include <QNetworkAccessManager>

class IssuerProcess : public QObject {
    Q_OBJECT

public:
    static inline const QString CLIENT_ID = QStringLiteral("tessaro-test");

    IssuerProcess();
    ~IssuerProcess() override;

    const QString& Url() const { return url; }
    /// What makes a `ServerProcess` trust this issuer.
    QStringList ServerArguments() const;
    /// A signed ID token that is valid but for what `overrides` changes.
    QString Mint(const QString& account, const QString& nonce, const QJsonObject& overrides = {});

    /// Who sits at the browser; their address is <account>@example.org. Nobody: the sign-in is declined.
    QString Account = QStringLiteral("aki");

private:
    Q_INVOKABLE void browse(const QUrl& page);
    void visit(const QUrl& page);

    ChildProcess process;
    QString url;
    QNetworkAccessManager network;
};
