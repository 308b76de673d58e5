/// Gets an OpenID Connect ID token through the system's browser: the authorization code flow with PKCE, answered on
/// a loopback port. The password never passes through the game. Deleting the object abandons the sign-in.
#pragma once

#include <QObject>
#include <QUrl>

class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;
class QOAuthHttpServerReplyHandler;

class BrowserSignIn : public QObject {
    Q_OBJECT

public:
    struct Request {
        QUrl Issuer;
        QString ClientId;
        QString ClientSecret;
        QString Nonce;
        /// What the browser shows at the end.
        QString ClosingMessage;
    };

    /// Starts at once. Exactly one signal follows, unless the player never comes back from the browser.
    BrowserSignIn(Request request, QObject* parent);

signals:
    void idTokenReceived(const QString& idToken);
    void failed(const QString& reason);

private:
    void openBrowser(const QJsonObject& discovery);
    void onRedirected(const QVariantMap& values);
    void whenAnswered(QNetworkReply* reply, void (BrowserSignIn::*next)(const QJsonObject&));
    void onTokens(const QJsonObject& tokens);

    Request request;
    QNetworkAccessManager* network;
    QOAuthHttpServerReplyHandler* loopback = nullptr;
    QUrl tokenEndpoint;
    QString redirectUri;
    QString state;
    QString codeVerifier;
};
