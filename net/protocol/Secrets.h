/// Random ids and tokens, and the digests that stand in for them. These come from the system's generator, never
/// from the game's seedable one.
#pragma once

#include <QString>

namespace net {

inline constexpr int SECRET_LENGTH = 43; ///< 256 bits of letters and digits.

QString RandomAlphanumeric(int length);
/// SHA-256, in hexadecimal.
QString Digest(const QString& text);
/// The nonce that ties an ID token to the login which asked for it, so that it is of no use to anybody else.
QString SignInNonce(const QString& token, const QString& salt);

} // namespace net
