/// The places where a document may live. Every document's id is the user id of its owner.
#pragma once

#include <QString>

#include <optional>

namespace server {

enum class CollectionKind { LeaderBoard, Posts, Votes, Avatars, BlockList };

struct Collection {
    CollectionKind Kind;
    QString Path;
    /// Of posts and votes.
    QString Kanji = {};
    /// The author of the post that votes are about.
    QString Candidate = {};

    /// Nothing for a path that the game does not use.
    static std::optional<Collection> Parse(const QString& path);
    static Collection PostsOf(const QString& kanji);
    static Collection BlockList();
};

struct DocumentPath {
    Collection Parent;
    QString Owner;

    static std::optional<DocumentPath> Parse(const QString& path);
};

} // namespace server
