/// What travels over a link: the CBOR array [version, operation, id, token, body]. The body is a CBOR map wrapped in
/// a byte string, so that the thread which relays battles can route a large request without parsing it.
#pragma once

#include "net/protocol/Result.h"

#include <QByteArray>
#include <QCborMap>

#include <optional>

namespace net {

inline constexpr int PROTOCOL_VERSION = 1;
inline constexpr qsizetype MAX_REQUEST_BYTES = 8 << 20;
/// An answer may hold all that one user stores.
inline constexpr qsizetype MAX_ANSWER_BYTES = 24 << 20;
inline constexpr qsizetype MAX_FILE_BYTES = 1 << 20;

/// The numbers travel on the wire: append only, within each group.
enum class Operation : quint8 {
    // Answers, which carry the id of their request.
    Success = 0,
    Failure,

    ConfigurationGet = 10,
    SignInAnonymously,
    IdentityProviderGet,
    LinkIdentity,
    SignInWithIdentity,
    Me,
    SignOut,
    DeleteUser,
    TreeGet,
    TreeWrite,
    DocumentGet,
    DocumentMerge,
    DocumentDelete,
    DocumentQuery,
    FileGet,
    FilePut,
    FileDelete,
    EventAppend,

    // Room requests have no id: the events below answer them.
    RoomConnect = 60,
    RoomJoinRandom,
    RoomCreate,
    RoomJoinOrCreate,
    RoomJoin,
    RoomLeave,
    RoomSetNickName,
    RoomSetOpen,
    RoomSetProperties,
    RoomCall,

    RoomConnected = 100,
    RoomJoined,
    RoomJoinFailed,
    RoomLeft,
    RoomPlayerJoined,
    RoomPlayerLeft,
    RoomPlayerRenamed,
    RoomOpenChanged,
    RoomPropertiesChanged,
    RoomCalled,
};

constexpr bool IsRoomRequest(Operation operation)
{
    return operation >= Operation::RoomConnect && operation <= Operation::RoomCall;
}

struct Message {
    Operation Kind = Operation::Failure;
    quint32 Id = 0;
    /// The login this request is made under; empty for none.
    QString Token;
    QByteArray Body;
    int Version = PROTOCOL_VERSION;

    static Message Event(Operation kind, const QCborMap& body = {});
    static Message Request(Operation kind, quint32 id, const QString& token, const QCborMap& body);
    static Message Answer(quint32 id, const Result<QCborMap>& result);
    /// Nothing when `bytes` is not a message.
    static std::optional<Message> Decode(const QByteArray& bytes);

    QByteArray Encode() const;
    /// Nothing when the body is not a map.
    std::optional<QCborMap> ParseBody() const;
    /// What an answer says.
    Result<QCborMap> ToResult() const;
};

} // namespace net
