/// A real server with sign-in, on which other players can have shared their stroke comments.
#pragma once

#include "engine/Text.h"
#include "tests/harness/servers/IssuerProcess.h"
#include "tests/harness/servers/ServerProcess.h"
#include "tests/harness/servers/TestClient.h"

// Each post is written through its author's own connection, and accepted by running the server
// program a second time on the same database.
struct CommentServer {
    struct Post {
        QString Author;
        QString Kanji;
        QString Comments;
        QString Pen = u"DefaultPen"_s;
        QString AvatarParts;
        QString AvatarColors;
    };

    void Accept(const QString& kanji, const QString& uid) const
    {
        if (Server.Operate({u"comments"_s, u"accept"_s, kanji, uid}).ExitCode != 0)
            throw std::runtime_error("There is no such post to accept.");
    }

    /// Posts and accepts. `language` is "En" or "Jp". Gives the author's uid.
    QString Publish(const Post& post, const QString& language = u"En"_s)
    {
        TestClient author(Server.Endpoint());
        // The account is the name in lower case, so "Aki" and "aki" are one author. Uid() reads
        // the current login, so the paths below have to be built after this.
        author.SignInAs(Issuer, post.Author.toLower());
        author.Merge(u"KakuComments/Common/Avatars/"_s + author.Uid(), {{u"PlayerName"_s, post.Author},
                                                                        {u"AvatarParts"_s, post.AvatarParts},
                                                                        {u"AvatarColors"_s, post.AvatarColors}});
        author.Merge(PostPath(post.Kanji, author.Uid()),
                     {{u"serialized_comment"_s, post.Comments}, {u"lang"_s, language}, {u"pen_type"_s, post.Pen}});
        // Throws when the operator's command fails, so a uid that is returned belongs to an
        // accepted post.
        Accept(post.Kanji, author.Uid());
        return author.Uid();
    }

    /// A published post's "votes" or "negative_votes".
    qint64 Count(const QString& field, const QString& kanji, const QString& uid) const
    {
        // Read by a new anonymous user. A missing document or field gives 0.
        return TestClient(Server.Endpoint()).Document(PostPath(kanji, uid))[field].toInteger();
    }

    static QString PostPath(const QString& kanji, const QString& uid)
    {
        // One document per kanji and author: a second post by the same author merges into the
        // first.
        return u"KakuComments/%1/Posts/%2"_s.arg(kanji, uid);
    }

    // Declared before Server, whose arguments need the URL that the running issuer has printed.
    IssuerProcess Issuer;
    ServerProcess Server{Issuer.ServerArguments()};
};
