/// The one schema of both databases, as the steps that build it. A released step never changes: append a new one.
/// Whatever a user owns refers to `users`, so deleting that row deletes it all.
#pragma once

#include <array>

namespace server {

inline constexpr std::array MIGRATIONS{
    R"(
CREATE TABLE users (
    id TEXT PRIMARY KEY,
    identity TEXT UNIQUE,
    name TEXT NOT NULL DEFAULT '',
    email TEXT NOT NULL DEFAULT '',
    sign_up TEXT UNIQUE,
    created BIGINT NOT NULL,
    stored_bytes BIGINT NOT NULL DEFAULT 0);

CREATE TABLE tokens (
    digest TEXT PRIMARY KEY,
    owner TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
    proven BIGINT NOT NULL);
CREATE INDEX tokens_by_owner ON tokens (owner);

CREATE TABLE tree (
    owner TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
    root TEXT NOT NULL,
    name TEXT NOT NULL,
    number INTEGER,
    text TEXT,
    size INTEGER NOT NULL,
    PRIMARY KEY (owner, root, name)) {by key};

CREATE TABLE documents (
    collection TEXT NOT NULL,
    owner TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
    fields {bytes} NOT NULL,
    size INTEGER NOT NULL,
    PRIMARY KEY (collection, owner));
CREATE INDEX documents_by_owner ON documents (owner);

CREATE TABLE rankings (
    collection TEXT NOT NULL,
    owner TEXT NOT NULL,
    board TEXT NOT NULL,
    score BIGINT NOT NULL,
    stamp BIGINT NOT NULL,
    PRIMARY KEY (collection, owner, board),
    FOREIGN KEY (collection, owner) REFERENCES documents ON DELETE CASCADE) {by key};
CREATE INDEX rankings_by_score ON rankings (board, collection, score DESC, stamp, owner);
CREATE INDEX rankings_by_stamp ON rankings (board, collection, stamp, score, owner);

CREATE TABLE files (
    path TEXT PRIMARY KEY,
    owner TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
    size INTEGER NOT NULL,
    content {bytes} NOT NULL);
CREATE INDEX files_by_owner ON files (owner);

CREATE TABLE events (time BIGINT NOT NULL, name TEXT NOT NULL, parameters TEXT NOT NULL);

CREATE TABLE configuration (name TEXT PRIMARY KEY, value TEXT NOT NULL);
INSERT INTO configuration VALUES ('CurrentSeasonName', '"Season01"'), ('IsKakuCommentSharingEnabled', 'true'))",
    // Sign-ups forget anonymous users who never stored anything, oldest first.
    "CREATE INDEX users_by_created ON users (created)",
    // How many analytics events each user sent today, and how large they were.
    R"(
CREATE TABLE event_counts (
    owner TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
    day BIGINT NOT NULL,
    events INTEGER NOT NULL,
    bytes BIGINT NOT NULL,
    PRIMARY KEY (owner, day)) {by key})",
};

} // namespace server
