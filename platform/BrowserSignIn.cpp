/*
 * Runs one sign-in as a chain of asynchronous steps. The constructor fetches the issuer's
 * discovery document, openBrowser opens the loopback port and sends the player to the issuer,
 * onRedirected trades the returned code for tokens, and onTokens hands on the ID token. The two
 * network steps go through whenAnswered, which ends the chain with a failure if the request fails.
 * The state and the code verifier are drawn once per object: the first matches the redirect to
 * this sign-in, the second proves to the token endpoint that the code is redeemed by whoever asked
 * for it.
 */
#include "platform/BrowserSignIn.h"

#include "engine/Text.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuthHttpServerReplyHandler>
#include <QRandomGenerator>

namespace {

constexpr int TIME_OUT_MS = 15'000;

QString base64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString randomSecret()
{
    // Eight words of 32 bits are 32 bytes, which become 43 characters without padding: the
    // shortest code verifier that PKCE allows.
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return base64Url(QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words));
}

/// Fields without a value are left out.
QByteArray formEncoded(const QMap<QString, QString>& fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields.asKeyValueRange()) {
        // A client without a secret relies on this: its token request then carries no
        // client_secret at all, rather than an empty one.
        if (!value.isEmpty())
            pairs.append(name.toLatin1() + '=' + QUrl::toPercentEncoding(value));
    }
    return pairs.join('&');
}

} // namespace

BrowserSignIn::BrowserSignIn(Request wanted, QObject* parent)
    : QObject(parent), request(std::move(wanted)), network(new QNetworkAccessManager(this)), state(randomSecret()),
      codeVerifier(randomSecret())
{
    // Holds for both requests, which share this manager. The player's time in the browser is not
    // limited.
    network->setTransferTimeout(TIME_OUT_MS);
    // An issuer that ends in a slash would otherwise give a double slash in the path.
    const QUrl discovery(request.Issuer.toString(QUrl::StripTrailingSlash) + u"/.well-known/openid-configuration"_s);
    whenAnswered(network->get(QNetworkRequest(discovery)), &BrowserSignIn::openBrowser);
}

void BrowserSignIn::openBrowser(const QJsonObject& discovery)
{
    QUrl page(discovery[u"authorization_endpoint"].toString());
    tokenEndpoint = QUrl(discovery[u"token_endpoint"].toString());
    // Plain http passes only if the issuer itself uses it and the endpoint is on the same host, so
    // an https issuer cannot lead to an http endpoint. A missing endpoint gives an empty address,
    // which has no scheme and fails too.
    const auto isWebAddress = [this](const QUrl& url) {
        return url.scheme() == u"https" ||
               (url.scheme() == u"http" && url.host() == request.Issuer.host() && request.Issuer.scheme() == u"http");
    };
    if (!isWebAddress(page) || !isWebAddress(tokenEndpoint)) {
        emit failed(u"the issuer names no secure endpoints"_s);
        return;
    }

    // Port 0 lets the system pick a free port, so the redirect address can be built only after
    // this.
    loopback = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, this);
    loopback->setCallbackText(u"<meta charset=\"utf-8\">"_s + request.ClosingMessage.toHtmlEscaped());
    connect(loopback, &QOAuthHttpServerReplyHandler::callbackReceived, this, &BrowserSignIn::onRedirected);
    if (!loopback->isListening()) {
        emit failed(u"no port is free for the browser's answer"_s);
        return;
    }
    // Kept for the token request, which must repeat the very address that the browser was sent
    // with.
    redirectUri = u"http://127.0.0.1:%1/"_s.arg(loopback->port());

    const QByteArray query = formEncoded({
        {u"response_type"_s, u"code"_s},
        {u"client_id"_s, request.ClientId},
        {u"redirect_uri"_s, redirectUri},
        {u"scope"_s, u"openid email profile"_s},
        {u"state"_s, state},
        {u"nonce"_s, request.Nonce},
        {u"code_challenge"_s, base64Url(QCryptographicHash::hash(codeVerifier.toLatin1(), QCryptographicHash::Sha256))},
        {u"code_challenge_method"_s, u"S256"_s},
    });
    // An endpoint may bring a query of its own; it stays in front of ours.
    page.setQuery((page.hasQuery() ? page.query(QUrl::FullyEncoded) + u'&' : QString()) + QString::fromLatin1(query));
    if (!QDesktopServices::openUrl(page))
        emit failed(u"no browser could be opened"_s);
}

// A request with the wrong state is ignored, not reported, so a stray one cannot end a sign-in
// that is still waiting.
void BrowserSignIn::onRedirected(const QVariantMap& values)
{
    // Any program or web page can knock on the port; only the issuer knows the state.
    if (state.isEmpty() || values[u"state"_s] != state)
        return;
    // An empty state means that the answer has been taken. If the browser loads the same address
    // again, the test above drops it and the code is not sent twice.
    state.clear();
    // An escape left in the code would be encoded again by formEncoded: %2F would go out as %252F.
    const QString code = QUrl::fromPercentEncoding(values[u"code"_s].toByteArray());
    if (code.isEmpty()) {
        emit failed(values[u"error"_s].toString());
        return;
    }
    QNetworkRequest exchange(tokenEndpoint);
    exchange.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    const QByteArray form = formEncoded({{u"grant_type"_s, u"authorization_code"_s},
                                         {u"code"_s, code},
                                         {u"code_verifier"_s, codeVerifier},
                                         {u"redirect_uri"_s, redirectUri},
                                         {u"client_id"_s, request.ClientId},
                                         {u"client_secret"_s, request.ClientSecret}});
    whenAnswered(network->post(exchange, form), &BrowserSignIn::onTokens);
}

void BrowserSignIn::whenAnswered(QNetworkReply* reply, void (BrowserSignIn::*next)(const QJsonObject&))
{
    // With this object as the context, deleting it also drops the handler, and nothing is called
    // afterwards.
    connect(reply, &QNetworkReply::finished, this, [this, reply, next] {
        reply->deleteLater();
        // A body that is not a JSON object arrives as an empty one, so the next step must check
        // for the fields it needs.
        if (reply->error() == QNetworkReply::NoError)
            (this->*next)(QJsonDocument::fromJson(reply->readAll()).object());
        else
            emit failed(reply->errorString());
    });
}

void BrowserSignIn::onTokens(const QJsonObject& tokens)
{
    const QString idToken = tokens[u"id_token"].toString();
    if (idToken.isEmpty())
        emit failed(u"the issuer sent no ID token"_s);
    else
        emit idTokenReceived(idToken);
}
