/*
 * Decides whether an ID token, three base64url segments joined by dots, vouches for a person.
 * `ReadKeySet` turns an issuer's published keys into PEM texts, `KeyIdOf` tells which of them a
 * token names, and `CheckIdToken` checks the signature first and the claims after it. Malformed
 * segments raise no error of their own: they decode to empty values, which a later check refuses.
 * Nothing is kept between calls.
 */
#include "server/identity/IdToken.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace server {
namespace {

constexpr qint64 CLOCK_TOLERANCE_SECONDS = 60;
constexpr int MAX_PROFILE_TEXT_LENGTH = 256;

// Ties an OpenSSL object to its free function, so that early returns release it too. A null object
// is allowed and is not freed.
template <typename T, typename Free>
std::unique_ptr<T, Free> own(T* object, Free free)
{
    return {object, free};
}

const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

QByteArray fromBase64Url(const QString& text)
{
    // Without the abort flag Qt skips characters that do not belong; with it, a bad text gives an
    // empty array.
    return QByteArray::fromBase64(text.toLatin1(),
                                  QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
}

QJsonObject objectIn(const QString& segment)
{
    return QJsonDocument::fromJson(fromBase64Url(segment)).object();
}

/// Empty when the numbers make no key.
QByteArray rsaPublicKey(const QByteArray& modulus, const QByteArray& exponent)
{
    // The bytes are big-endian: 01 00 01 makes the common exponent 65537.
    const auto n = own(BN_bin2bn(bytesOf(modulus), static_cast<int>(modulus.size()), nullptr), BN_free);
    const auto e = own(BN_bin2bn(bytesOf(exponent), static_cast<int>(exponent.size()), nullptr), BN_free);
    const auto builder = own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder keeps references to the numbers, so `n` and `e` must live until
    // `OSSL_PARAM_BLD_to_param` has run.
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get());
    const auto parameters = own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* made = nullptr;
    if (EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &made, EVP_PKEY_PUBLIC_KEY, parameters.get()) != 1)
        return {};
    const auto key = own(made, EVP_PKEY_free);
    const auto output = own(BIO_new(BIO_s_mem()), BIO_free);
    if (PEM_write_bio_PUBKEY(output.get(), key.get()) != 1)
        return {};
    QByteArray pem(BIO_pending(output.get()), Qt::Uninitialized);
    BIO_read(output.get(), pem.data(), static_cast<int>(pem.size()));
    return pem;
}

bool isSignedBy(const QByteArray& pem, const QByteArray& content, const QByteArray& signature)
{
    const auto input = own(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())), BIO_free);
    const auto key = own(PEM_read_bio_PUBKEY(input.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    const auto context = own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // An unknown key id arrives as an empty PEM, which gives no key, hence the test for it first.
    // OpenSSL may report errors as negative numbers, so only 1 counts as a match.
    return key && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(content), content.size()) == 1;
}

bool isFor(const QJsonObject& claims, const QString& clientId)
{
    const QJsonValue audience = claims[u"aud"];
    // For the client id `a`, both "a" and ["a"] pass, but ["a", "b"] does not.
    return audience == clientId || audience == QJsonArray{clientId};
}

net::Error refused(const char* reason)
{
    return {net::ErrorCode::InvalidIdentity, QStringLiteral("The ID token was refused: ") + QLatin1String(reason)};
}

} // namespace

KeySet ReadKeySet(const QJsonObject& document)
{
    KeySet keys;
    for (const QJsonValue key : document[u"keys"].toArray()) {
        // A key that does not state its `use` is taken. One whose numbers make no key goes in with
        // an empty PEM: its id is then known, but no signature matches it.
        if (key[u"kty"].toString() == u"RSA" && key[u"use"].toString() != u"enc")
            keys.insert(key[u"kid"].toString(),
                        rsaPublicKey(fromBase64Url(key[u"n"].toString()), fromBase64Url(key[u"e"].toString())));
    }
    return keys;
}

QString KeyIdOf(const QString& idToken)
{
    // Read before the signature is checked, so it may serve only to choose a key. A token without
    // one gives an empty id.
    return objectIn(idToken.section(u'.', 0, 0)).value(u"kid").toString();
}

net::Result<Identity> CheckIdToken(const QString& idToken, const KeySet& keys, const IdentityProvider& provider,
                                   const QString& nonce)
{
    const QStringList segments = idToken.split(u'.');
    if (segments.size() != 3 || objectIn(segments[0]).value(u"alg").toString() != u"RS256")
        return refused("it is not signed with RS256");
    // The signature covers the first two segments as they were sent, dot included, so they are cut
    // from the token's text and not encoded anew.
    if (!isSignedBy(keys.value(KeyIdOf(idToken)), idToken.section(u'.', 0, 1).toLatin1(), fromBase64Url(segments[2])))
        return refused("its signature is wrong");

    const QJsonObject claims = objectIn(segments[1]);
    const QString subject = claims[u"sub"].toString();
    if (claims[u"iss"] != provider.Issuer)
        return refused("it is from another issuer");
    if (!isFor(claims, provider.ClientId))
        return refused("it is for another audience");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // With `exp` at 1000 the token passes up to 1060 and is refused from 1061.
    if (claims[u"exp"].toInteger() < now - CLOCK_TOLERANCE_SECONDS)
        return refused("it has expired");
    // Absent claims read as 0, which is in the past: only "exp" is required.
    if (claims[u"iat"].toInteger() > now + CLOCK_TOLERANCE_SECONDS)
        return refused("it claims to be issued in the future");
    if (claims[u"nbf"].toInteger() > now + CLOCK_TOLERANCE_SECONDS)
        return refused("it is not valid yet");
    if (claims[u"nonce"] != nonce)
        return refused("it was issued for another sign-in");
    if (subject.isEmpty())
        return refused("it names nobody");
    // The issuer is part of the key because two issuers may use the same subject. The expiry
    // includes the tolerance, 1060 for an `exp` of 1000, so that a spent token is remembered for
    // as long as it would pass.
    return Identity{provider.Issuer + u' ' + subject, claims[u"name"].toString().left(MAX_PROFILE_TEXT_LENGTH),
                    claims[u"email"].toString().left(MAX_PROFILE_TEXT_LENGTH),
                    claims[u"exp"].toInteger() + CLOCK_TOLERANCE_SECONDS};
}

} // namespace server
