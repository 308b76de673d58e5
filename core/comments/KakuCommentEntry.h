/// Stroke comments: short notes attached to the kakus (pen-down strokes) of a kanji.
#pragma once

#include <QList>
#include <QString>

struct KakuCommentEntry {
    int Id = 0;             ///< The first kaku number of the group.
    QList<int> KakuNoGroup; ///< The 1-based kakus that the comment covers; at least one.
    QString Comment;

    bool operator==(const KakuCommentEntry&) const = default;
};

/// Another player's comments on one kanji, kept as a favourite.
struct DownloadedKakuCommentEntry {
    QString Uid;
    QList<KakuCommentEntry> KakuCommentEntries;

    bool operator==(const DownloadedKakuCommentEntry&) const = default;
};

/// Who posted a set of comments, and how the player voted on it.
struct KakuCommentPoster {
    QString Uid;
    QString PlayerName;
    QString AvatarParts;
    QString AvatarColors;
    QString PenType;
    bool IsPositiveVotedByMe = false;
    bool IsNegativeVotedByMe = false;
};

/// A post as it comes from the server.
struct SharedKakuCommentEntry : KakuCommentPoster {
    QString SerializedComment;
    int Votes = 0;
    int NegativeVotes = 0;
    bool IsMyself = false;
};

/// A post as a card shows it.
struct KakuCommentCardEntry : KakuCommentPoster {
    QString KanjiLetter;
    QString KakuComments; ///< Serialized.
};
