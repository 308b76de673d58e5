/*
 * Draws random texts letter by letter; digests and nonces depend on their input alone, so equal
 * input gives equal output.
 */
#include "net/protocol/Secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace net {

QString RandomAlphanumeric(int length)
{
    // One of 62 letters carries just under 6 bits, so 43 of them give about 256.
    constexpr QLatin1String ALPHABET("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString text(length, Qt::Uninitialized);
    for (QChar& letter : text)
        letter = ALPHABET[QRandomGenerator::system()->bounded(ALPHABET.size())];
    return text;
}

QString Digest(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString SignInNonce(const QString& token, const QString& salt)
{
    // Both places are filled in one pass, so a "%2" inside the token stays as it is.
    return Digest(QStringLiteral("nonce:%1:%2").arg(token, salt));
}

} // namespace net
