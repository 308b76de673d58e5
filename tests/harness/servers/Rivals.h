/// Other players on a server's leaderboards.
#pragma once

#include "core/avatar/AvatarPartManager.h"
#include "core/cloud/CloudDocuments.h"
#include "core/settings/SettingManager.h"
#include "engine/Random.h"
#include "tests/harness/servers/TestClient.h"

/// Lists players who last played the course on `date`; the best has rate 1900 and 900 kanji, each next one 10 fewer.
inline void ListRivals(const net::Endpoint& server, const CourseParam& course, const QStringList& names,
                       const QDateTime& date)
{
    const AvatarPartManager& catalogue = AvatarPartManager::Instance();
    const QString key = SettingManager::GetCourseKey(course);
    // One number gives both values: the third player has 880 kanji and rate 1880, and gets rank A,
    // since S needs more than 880.
    int score = 900;
    for (const QString& name : names) {
        AvatarPartMap parts = catalogue.GetDefaultAvatarPartTypes();
        // Only hair and eyes are drawn at random; the other parts stay the default ones.
        for (const AvatarPartCategory category : {AvatarPartCategory::HairStyle, AvatarPartCategory::Eye})
            parts[category] = Random::Instance().Pick(catalogue.GetAvatarPartTypeList(category));
        // The player's name and looks share one document with the course results, so a single
        // Merge writes the whole entry.
        QCborMap fields = PlayerInfo{name, AvatarPartManager::SerializeAvatarParts(parts),
                                     AvatarPartManager::SerializeAvatarColors(catalogue.GetActiveAvatarPartColors())}
                              .ToFields();
        fields[key + u"_NumKanji"_s] = score;
        fields[key + u"_Rate"_s] = 1000 + score;
        fields[key + u"_Rank"_s] = score > 880 ? u"S"_s : u"A"_s;
        fields[key + u"_T_Date"_s] = QCborValue(date);
        fields[key + u"_B_Date"_s] = QCborValue(date);
        // The entry is keyed by uid, so each name needs a new anonymous user. One client for all
        // would write the same entry again and again.
        TestClient rival(server);
        if (!rival.Merge(u"LeaderBoard_Season01/"_s + rival.Uid(), fields))
            throw std::runtime_error("The server refused a rival.");
        score -= 10;
    }
}
