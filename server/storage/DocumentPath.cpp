/*
 * Turns path strings into typed places and refuses those that fit no known shape. A document path
 * is split at its last slash: the front must parse as a collection, and the end must be a user id.
 */
#include "server/storage/DocumentPath.h"

#include "net/protocol/Addresses.h"

#include <QRegularExpression>

namespace server {
namespace {

struct Shape {
    CollectionKind Kind;
    QRegularExpression Pattern;

    Shape(CollectionKind kind, const char* pattern)
        : Kind(kind), Pattern(QRegularExpression::anchoredPattern(QLatin1String(pattern)))
    {
    }
};

/// The first group is the kanji, the second the candidate.
const std::array<Shape, 5> SHAPES{{
    {CollectionKind::LeaderBoard, R"(LeaderBoard_[^/\p{C}]{0,64})"},
    {CollectionKind::Posts, R"(KakuComments/(\p{Lo}|\p{Lm})/Posts)"},
    {CollectionKind::Votes, R"(KakuComments/(\p{Lo}|\p{Lm})/Votes/([A-Za-z0-9]{1,64})/(?:Positive|Negative))"},
    {CollectionKind::Avatars, "KakuComments/Common/Avatars"},
    {CollectionKind::BlockList, "KakuComments/Common/BlackList"},
}};

} // namespace

std::optional<Collection> Collection::Parse(const QString& path)
{
    // A shape without groups leaves the kanji and the candidate empty, because `captured` gives a
    // null string for a group that does not exist.
    for (const Shape& shape : SHAPES) {
        if (const QRegularExpressionMatch match = shape.Pattern.match(path); match.hasMatch())
            return Collection{shape.Kind, path, match.captured(1), match.captured(2)};
    }
    return std::nullopt;
}

Collection Collection::PostsOf(const QString& kanji)
{
    return {CollectionKind::Posts, QStringLiteral("KakuComments/%1/Posts").arg(kanji), kanji};
}

Collection Collection::BlockList()
{
    return {CollectionKind::BlockList, QStringLiteral("KakuComments/Common/BlackList")};
}

std::optional<DocumentPath> DocumentPath::Parse(const QString& path)
{
    // "KakuComments/字/Posts/u1" splits into the collection "KakuComments/字/Posts" and the owner
    // "u1". Text without a slash leaves an empty collection, which no shape matches.
    const std::optional<Collection> parent = Collection::Parse(path.section(u'/', 0, -2));
    const QString owner = path.section(u'/', -1);
    if (!parent || !net::IsUserId(owner))
        return std::nullopt;
    return DocumentPath{*parent, owner};
}

} // namespace server
