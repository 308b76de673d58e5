/// Which fields a user may write into each kind of document, and what they may hold. Other players read these, so
/// nothing else gets in; review results and vote counts are absent from the lists, and so out of a user's reach.
#pragma once

#include "server/storage/DocumentPath.h"

#include <QCborMap>

namespace server {

namespace field {
inline constexpr QLatin1String ACCEPTANCE("acceptance");
inline constexpr QLatin1String CHECKED("auto_checked");
inline constexpr QLatin1String COMMENT("serialized_comment");
inline constexpr QLatin1String DATE("Date");
inline constexpr QLatin1String IS_BLOCKED("is_malicious");
inline constexpr QLatin1String LANGUAGE("lang");
inline constexpr QLatin1String NEGATIVE_VOTES("negative_votes");
inline constexpr QLatin1String VOTES("votes");
} // namespace field

/// Refuses the request unless the owner may write all of `fields` at `path`.
void CheckFields(const DocumentPath& path, const QCborMap& fields);

/// Whether a post has passed review, and may be shown to others.
inline bool IsPublished(const QCborMap& post)
{
    return post[field::CHECKED].toBool() && post[field::ACCEPTANCE].toBool();
}

} // namespace server
