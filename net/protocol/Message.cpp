/*
 * Encodes and decodes the envelope of all messages: a CBOR array of version, kind, id, token and
 * body. The body is itself CBOR packed into a byte string, so `Decode` can check the envelope
 * without parsing it, and `ParseBody` does that when it is needed.
 */
#include "net/protocol/Message.h"

#include "net/protocol/Keys.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>

#include <limits>

namespace net {
namespace {

constexpr quint64 FIELD_COUNT = 5;

template <typename T>
std::optional<T> readNumber(QCborStreamReader& reader)
{
    // The range is checked before the cast: 300 read as `quint8` is refused instead of turning
    // into 44.
    if (!reader.isUnsignedInteger() || reader.toUnsignedInteger() > std::numeric_limits<T>::max())
        return std::nullopt;
    const auto number = static_cast<T>(reader.toUnsignedInteger());
    reader.next();
    return number;
}

/// A declared length is trusted only as far as the message reaches, so a few bytes cannot reserve gigabytes.
std::optional<QByteArray> readBytes(QCborStreamReader& reader, qsizetype limit)
{
    if (!reader.isByteArray() || !reader.isLengthKnown() || reader.length() > static_cast<quint64>(limit))
        return std::nullopt;
    const QCborValue value = QCborValue::fromCbor(reader);
    if (reader.lastError() != QCborError::NoError)
        return std::nullopt;
    return value.toByteArray();
}

} // namespace

Message Message::Event(Operation kind, const QCborMap& body)
{
    return Request(kind, 0, {}, body);
}

Message Message::Request(Operation kind, quint32 id, const QString& token, const QCborMap& body)
{
    // `UseFloat` stores a double in fewer bytes where that loses no precision.
    return {kind, id, token, body.toCborValue().toCbor(QCborValue::UseFloat)};
}

Message Message::Answer(quint32 id, const Result<QCborMap>& result)
{
    if (result)
        return Request(Operation::Success, id, {}, *result);
    const Error& error = result.Failure();
    return Request(Operation::Failure, id, {}, {{key::CODE, static_cast<int>(error.Code)}, {key::TEXT, error.Text}});
}

std::optional<Message> Message::Decode(const QByteArray& bytes)
{
    QCborStreamReader reader(bytes);
    if (!reader.isArray() || !reader.isLengthKnown() || reader.length() != FIELD_COUNT || !reader.enterContainer())
        return std::nullopt;
    // The order must match `Encode`. A failed read may leave the reader on the same element, so
    // the reads after it mean nothing until the joint check below discards them all.
    const auto version = readNumber<quint8>(reader);
    const auto kind = readNumber<quint8>(reader);
    const auto id = readNumber<quint32>(reader);
    const auto token = readBytes(reader, bytes.size());
    const auto body = readBytes(reader, bytes.size());
    if (!version || !kind || !id || !token || !body)
        return std::nullopt;
    // The kind is only known to fit a byte, and may match no `Operation`; code that switches on it
    // needs a default.
    return Message{static_cast<Operation>(*kind), *id, QString::fromLatin1(*token), *body, *version};
}

QByteArray Message::Encode() const
{
    QByteArray bytes;
    QCborStreamWriter writer(&bytes);
    writer.startArray(FIELD_COUNT);
    writer.append(Version);
    writer.append(static_cast<uint>(Kind));
    writer.append(Id);
    writer.append(Token.toLatin1());
    writer.append(Body);
    writer.endArray();
    return bytes;
}

std::optional<QCborMap> Message::ParseBody() const
{
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(Body, &error);
    // A body that parses but is not a map is refused as well, since callers look up keys in it.
    if (error.error != QCborError::NoError || !value.isMap())
        return std::nullopt;
    return value.toMap();
}

Result<QCborMap> Message::ToResult() const
{
    const std::optional<QCborMap> body = ParseBody();
    if (!body)
        return Error{ErrorCode::Unavailable, QStringLiteral("The server's answer cannot be read")};
    // Every kind other than `Success` is read as a failure, with its code and text taken from the
    // body.
    if (Kind == Operation::Success)
        return *body;
    return Error{static_cast<ErrorCode>(body->value(key::CODE).toInteger()), body->value(key::TEXT).toString()};
}

} // namespace net
