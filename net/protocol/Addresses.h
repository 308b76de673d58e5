/// Checks on addresses and paths that the game and the server must agree on.
#pragma once

#include <QString>

class QUrl;

namespace net {

bool IsUserId(const QString& text);
/// Whether `path` is "<uid>/<course id><seven upper-case hexadecimal digits>.tsro", as a share link carries it.
bool IsSharedCoursePath(const QString& path);
/// Whether a secret may be sent to `address` over HTTP: it uses TLS, or never leaves this machine.
bool IsConfidential(const QUrl& address);

} // namespace net
