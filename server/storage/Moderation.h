/// The operator's side of shared comments: nothing a player posts is shown until it has been accepted here.
#pragma once

#include "server/storage/DocumentTable.h"

namespace server {

class Moderation {
public:
    struct Post {
        QString Kanji;
        QString Uid;
        /// Changes whenever the author changes the text.
        QString Revision;
        QString Language;
        QString Text;
    };

    explicit Moderation(Database& database) : database(database), table(database) {}

    /// Oldest first.
    QList<Post> Unreviewed();
    /// With a `revision`, refuses a post whose text has changed since it was listed.
    void Review(const QString& kanji, const QString& uid, bool isAccepted, const QString& revision = {});
    /// A blocked user cannot post.
    void SetBlocked(const QString& uid, bool isBlocked);

private:
    Database& database;
    DocumentTable table;
};

} // namespace server
