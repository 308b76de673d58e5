/// Hands an address to the system, which shows it in the player's browser.
#pragma once

#include <QDesktopServices>
#include <QUrl>
#include <functional>

/// Answers false when nothing took the address.
using AddressOpener = std::function<bool(const QUrl&)>;

inline bool OpenInBrowser(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}
