#include "ui/links/Links.h"

#include "core/MenuStringManager.h"
#include "engine/Log.h"

void Links::Open(const QString& address)
{
    if (address.isEmpty())
        return;
    const QUrl url(address);
    if (url.scheme() == u"page" ? pageDialog.OpenPage(url.path()) : Opener && Opener(url))
        return;
    Log::Warning(u"Cannot open "_s + address);
    // Not the confirm dialog: the link may have been on it. A browser can try a web address, not a software centre's.
    const bool isWebAddress = url.scheme() == u"http" || url.scheme() == u"https";
    pageDialog.OpenText(UiText(u"LINK_FAILED_TITLE"_s),
                        {UiText(isWebAddress ? u"LINK_FAILED"_s : u"LINK_FAILED_NO_PROGRAM"_s), address});
}

void Links::OpenWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if ((url.scheme() == u"http" || url.scheme() == u"https") && url.isValid() && !url.host().isEmpty())
        Open(text);
    else if (!text.isEmpty())
        Log::Warning(u"Not a web address: "_s + text);
}
