/*
 * Converts call arguments to CBOR values and back, one overload or specialisation per type.
 * Writing cannot fail, whereas reading yields an empty optional for a value of the wrong kind or
 * out of range. Compound types are built on the simpler ones: `Vec2` on `float`, enumerations on
 * `int`.
 */
#include "play/battle/room/CallArguments.h"

#include <QCborArray>
#include <utility>

namespace CallArguments {
namespace {

constexpr int MAX_TEXT_LENGTH = 2000;
/// Far beyond any position or time, and small enough to be squared.
constexpr double MAX_MAGNITUDE = 1e6;

template <class Enum>
std::optional<Enum> readMember(const QCborValue& value, Enum last)
{
    // Anything that is not an int becomes -1, which the range check below then refuses.
    const int number = Read<int>(value).value_or(-1);
    return number >= 0 && number <= static_cast<int>(last) ? std::optional(static_cast<Enum>(number)) : std::nullopt;
}

} // namespace

QCborValue Write(int value)
{
    return value;
}
QCborValue Write(float value)
{
    return static_cast<double>(value);
}
QCborValue Write(bool value)
{
    return value;
}
QCborValue Write(const QString& value)
{
    return value;
}
QCborValue Write(Vec2 value)
{
    return QCborArray{Write(value.x), Write(value.y)};
}
QCborValue Write(EmoteType value)
{
    return static_cast<int>(value);
}
QCborValue Write(EndType value)
{
    return static_cast<int>(value);
}

template <>
std::optional<int> Read(const QCborValue& value)
{
    // The range is checked before the cast, so 3000000000 is refused instead of being narrowed to
    // another number.
    if (!value.isInteger() || !std::in_range<int>(value.toInteger()))
        return std::nullopt;
    return static_cast<int>(value.toInteger());
}

template <>
std::optional<float> Read(const QCborValue& value)
{
    // An encoder may write a whole number as an integer.
    const bool isNumber = value.isDouble() || value.isInteger();
    // NaN fails this comparison too, and infinity exceeds the limit.
    if (isNumber && std::abs(value.toDouble()) <= MAX_MAGNITUDE)
        return static_cast<float>(value.toDouble());
    return std::nullopt;
}

template <>
std::optional<bool> Read(const QCborValue& value)
{
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

template <>
std::optional<QString> Read(const QCborValue& value)
{
    const QString text = value.toString();
    return value.isString() && text.size() <= MAX_TEXT_LENGTH ? std::optional(text) : std::nullopt;
}

template <>
std::optional<Vec2> Read(const QCborValue& value)
{
    // A value that is no array gives an empty one, so the size check refuses it as well.
    const QCborArray pair = value.toArray();
    if (pair.size() != 2)
        return std::nullopt;
    const std::optional<float> x = Read<float>(pair[0]);
    const std::optional<float> y = Read<float>(pair[1]);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

template <>
std::optional<EmoteType> Read(const QCborValue& value)
{
    // The member named here is the highest accepted, so one with a greater number would be
    // refused.
    return readMember(value, EmoteType::ThumbsUp);
}

template <>
std::optional<EndType> Read(const QCborValue& value)
{
    return readMember(value, EndType::TAIL_VERT);
}

} // namespace CallArguments
