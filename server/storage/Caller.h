/// The user behind a request, as the database knows them: never what the request says about itself.
#pragma once

#include <QString>

namespace server {

struct Caller {
    QString Uid;
    QString Name;
    QString Email;
    /// Empty for an anonymous user.
    QString Identity;
    QString TokenDigest;
    /// When this login last proved who it is, in seconds since the epoch.
    qint64 Proven = 0;
};

} // namespace server
