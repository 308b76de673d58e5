/// Ints and texts by key. An absent int reads 0, an absent text "", and a flag is an int that is 1.
/// A count (coins, wins, days, cleared courses) is never below 0 nor beyond `MAX_COUNT`, and a number with a range of
/// its own (an hour, a minute) never outside it: one stored outside is damaged, and reads as absent, with a log line,
/// as does any value that is not a whole number.
/// The device store and the account store differ only in where the values live.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

/// Far beyond what years of play reach, and within what the screens can show.
inline constexpr int MAX_COUNT = 99'999'999;

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    /// Invalid when the key is absent.
    virtual QVariant Get(const QString& key) const = 0;
    virtual void Set(const QString& key, const QVariant& value) = 0;
    virtual void DeleteKey(const QString& key) = 0;

    bool HasKey(const QString& key) const { return Get(key).isValid(); }
    int GetInt(const QString& key, int absent = 0) const
    {
        const QVariant value = Get(key);
        return value.isValid() ? value.toInt() : absent;
    }
    int GetCount(const QString& key, int absent = 0) const { return FindCount(key).value_or(absent); }
    /// The count stored under `key`, or none when it is absent or damaged.
    std::optional<int> FindCount(const QString& key) const { return FindInRange(key, 0, MAX_COUNT); }
    /// The number from `lowest` to `highest` stored under `key`, or none when it is absent or damaged.
    std::optional<int> FindInRange(const QString& key, int lowest, int highest) const;
    QString GetString(const QString& key) const { return Get(key).toString(); }
    bool GetFlag(const QString& key, bool absent = false) const { return GetInt(key, absent ? 1 : 0) == 1; }

    void SetInt(const QString& key, int value) { Set(key, value); }
    void SetString(const QString& key, const QString& value) { Set(key, value); }
    void SetFlag(const QString& key, bool value = true) { SetInt(key, value ? 1 : 0); }
    void Increment(const QString& key) { SetInt(key, GetCount(key) + 1); }
};
