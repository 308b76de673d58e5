/// The wire form of the arguments of remote calls. Reading refuses what is not of the type, not finite, no member of
/// the enumeration, or longer than any honest text.
#pragma once

#include "core/Enums.h"
#include "handwriting/judge/DrawnSegment.h"

#include <QCborValue>

namespace CallArguments {

QCborValue Write(int value);
QCborValue Write(float value);
QCborValue Write(bool value);
QCborValue Write(const QString& value);
QCborValue Write(Vec2 value);
QCborValue Write(EmoteType value);
QCborValue Write(EndType value);

/// Defined for the types above.
template <class T>
std::optional<T> Read(const QCborValue& value);

template <>
std::optional<int> Read(const QCborValue& value);
template <>
std::optional<float> Read(const QCborValue& value);
template <>
std::optional<bool> Read(const QCborValue& value);
template <>
std::optional<QString> Read(const QCborValue& value);
template <>
std::optional<Vec2> Read(const QCborValue& value);
template <>
std::optional<EmoteType> Read(const QCborValue& value);
template <>
std::optional<EndType> Read(const QCborValue& value);

} // namespace CallArguments
