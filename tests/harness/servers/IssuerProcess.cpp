/*
 * Starts the issuer under node and plays the browser for it. Qt hands the http pages that the
 * program opens to browse, and visit follows the redirects one by one until an answer names no
 * further page. Mint skips that walk and has the issuer sign a set of claims directly. The
 * constructor returns only once the issuer has printed its address, which the other methods build
 * on.
 */
#include "tests/harness/servers/IssuerProcess.h"

#include "engine/Text.h"
#include "tests/support/TestProcess.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QNetworkCookieJar>
#include <QNetworkReply>

IssuerProcess::IssuerProcess()
    : process(u"node"_s, {TestProcess::SourcePath(u"tests/harness/servers/issuer.mjs"_s), CLIENT_ID}),
      url(process.WaitFor(uR"(Issuing at (\S+)\n)"_s))
{
    // Qt calls the handler by its name through the meta-object, so browse has to stay invokable
    // and keep this name.
    QDesktopServices::setUrlHandler(u"http"_s, this, "browse");
}

IssuerProcess::~IssuerProcess()
{
    if (!process.IsRunning())
        qWarning("The issuer ended early:\n%s", qUtf8Printable(process.Output()));
    QDesktopServices::unsetUrlHandler(u"http"_s);
}

QStringList IssuerProcess::ServerArguments() const
{
    return {u"--issuer"_s, url, u"--client-id"_s, CLIENT_ID};
}

QString IssuerProcess::Mint(const QString& account, const QString& nonce, const QJsonObject& overrides)
{
    QJsonObject claims{{u"iss"_s, url},     {u"aud"_s, CLIENT_ID},
                       {u"sub"_s, account}, {u"email"_s, account + u"@example.org"_s},
                       {u"nonce"_s, nonce}, {u"exp"_s, QDateTime::currentSecsSinceEpoch() + 600}};
    // Inserted last, so that an override replaces the claim above: an "exp" in the past gives an
    // expired token.
    for (const QString& name : overrides.keys())
        claims.insert(name, overrides[name]);

    QNetworkRequest request(QUrl(url + u"/mint"_s));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    const std::unique_ptr<QNetworkReply> reply(network.post(request, QJsonDocument(claims).toJson()));
    // Waits in a loop of its own, so other events of the program are handled meanwhile.
    QEventLoop loop;
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return QString::fromLatin1(reply->readAll());
}

void IssuerProcess::browse(const QUrl& page)
{
    network.setCookieJar(new QNetworkCookieJar); // Nobody is still signed in from last time.
    visit(page);
}

void IssuerProcess::visit(const QUrl& page)
{
    // Qt may repeat a request while following redirects by itself, and each step of a sign-in works only once.
    QNetworkRequest request(page);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("X-Account", Account.toUtf8());
    QNetworkReply* reply = network.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, page] {
        reply->deleteLater();
        // A redirect may name a relative address, which has meaning only against the page that
        // sent it.
        if (const QUrl next = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl(); !next.isEmpty())
            visit(page.resolved(next));
    });
}
