/// One row of the leaderboard, as its view shows it.
#pragma once

#include "core/Enums.h"
#include "core/cloud/LeaderBoardEntry.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

struct LeaderBoardEntryDisplay {
    Q_GADGET
    QML_VALUE_TYPE(leaderBoardEntryDisplay)
    Q_PROPERTY(QString RankNoText MEMBER RankNoText CONSTANT)
    Q_PROPERTY(QString PlayerName MEMBER PlayerName CONSTANT)
    Q_PROPERTY(int Value MEMBER Value CONSTANT)
    Q_PROPERTY(QUrl ValueBackground MEMBER ValueBackground CONSTANT)
    Q_PROPERTY(QUrl RankIcon MEMBER RankIcon CONSTANT)
    Q_PROPERTY(QUrl TrophyIcon MEMBER TrophyIcon CONSTANT)
    Q_PROPERTY(QString AvatarParts MEMBER AvatarParts CONSTANT)
    Q_PROPERTY(QString AvatarColors MEMBER AvatarColors CONSTANT)
    Q_PROPERTY(bool IsMyself MEMBER IsMyself CONSTANT)
    Q_PROPERTY(bool IsBelowSpacer MEMBER IsBelowSpacer CONSTANT)

public:
    /// Without a `rankNo` it is the row of a player who is not among the top.
    static LeaderBoardEntryDisplay Setup(std::optional<int> rankNo, const LeaderBoardEntry& entry,
                                         LeaderBoardRecordType recordType);

    QString RankNoText;
    QString PlayerName;
    int Value = 0;
    QUrl ValueBackground;
    QUrl RankIcon;
    QUrl TrophyIcon;
    QString AvatarParts;
    QString AvatarColors;
    bool IsMyself = false;
    bool IsBelowSpacer = false;
};
