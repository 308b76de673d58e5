/// The other player of a friend battle, with no game behind it: it is in the room and says only what a test tells it
/// to.
#pragma once

#include "core/cloud/CloudManager.h"
#include "play/battle/room/Matchmaker.h"
#include "tests/harness/BattleMoves.h"
#include "tests/support/EngineTest.h"

class ScriptedPeer : public net::RoomClient {
public:
    /// On the running game's server. It is the master if it comes first.
    explicit ScriptedPeer(const QString& keyword, const QString& nickName = u"Mio"_s,
                          const CourseParam& course = Player::BattleCourse())
        : RoomClient(
              [](const QString& region) {
                  return CloudManager::Instance().Client().Configuration.RoomServer(region).Open();
              },
              // It plays under the game's own login, which the server lets in twice.
              [] { return CloudManager::Instance().Client().Accounts.Current().value_or(net::Login()).Token; })
    {
        connect(this, &RoomClient::called, this,
                [this](int, const QString& name, const QCborArray& arguments) { Heard[name].append(arguments); });
        connect(
            this, &RoomClient::connectedToMaster, this,
            [this, name = keyword + Matchmaker::GetCourseKey(course)] { JoinOrCreateRoom(name, {}); },
            Qt::SingleShotConnection);
        SetNickName(nickName);
        if (!RunUntil([] { return CloudManager::Instance().Client().Accounts.Current().has_value(); }))
            throw std::runtime_error("The game never signed in, so the peer has no login to play under");
        Connect({});
        if (!RunUntil([this] { return CurrentRoom().has_value(); }))
            throw std::runtime_error("The peer could not enter the room");
    }

    void Say(const QString& call, const QCborArray& arguments = {}) { Call(call, arguments, net::Delivery::Others); }
    void SayReady(int rate = 1500)
    {
        Call(u"RpcBroadcastImReadyToStartBattle"_s, {12, 7, 3, rate}, net::Delivery::OthersKept);
    }
    void SayReadyFor(int questionNo) { Say(u"RpcBroadcastImReadyToStartNextQuestion"_s, {questionNo}); }
    void SendQuestion(int questionNo, const QString& sentence)
    {
        Say(u"RpcSetOnlineQuestionEntry"_s, {questionNo, 1, sentence, u""_s, u""_s, u""_s, u""_s, u"DEFAULT"_s});
    }
    /// From now on it is ready for whichever question the game is, and as the master starts it.
    void KeepUp()
    {
        connect(this, &RoomClient::called, this, [this](int, const QString& name, const QCborArray& arguments) {
            if (name != u"RpcBroadcastImReadyToStartNextQuestion")
                return;
            Say(name, arguments);
            if (IsMaster())
                Say(u"RpcStartNextQuestion"_s);
        });
    }

    /// The arguments of every call received, by name.
    QHash<QString, QList<QCborArray>> Heard;
};
