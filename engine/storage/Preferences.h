/// The key-value store behind all settings and progress: a map in memory, backed by SQLite. What a frame wrote is
/// committed at its end in one transaction, so a crash loses at most that frame and never leaves half of it.
#pragma once

#include "engine/Service.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariant>

class Preferences : public QObject, public Service<Preferences> {
    Q_OBJECT

public:
    enum class Problem {
        None,
        /// The file could not be read. It was set aside and the store started empty.
        Damaged,
        /// Nothing can be written; changes last until the game closes.
        ReadOnly,
    };

    explicit Preferences(QString path);
    ~Preferences() override;

    bool HasKey(const QString& key) const { return values.contains(key); }
    /// `fallback` also when the key holds the other type.
    int GetInt(const QString& key, int fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;
    /// An int, a QString, or invalid when absent.
    QVariant Get(const QString& key) const { return values.value(key); }
    QStringList Keys() const { return values.keys(); }

    void SetInt(const QString& key, int value) { set(key, value); }
    void SetString(const QString& key, const QString& value) { set(key, value); }
    void DeleteKey(const QString& key);
    void DeleteAll();

    /// Commits now. On failure the changes stay pending.
    bool Save();

    Problem GetProblem() const { return problem; }

signals:
    /// The first commit that failed (a full disk, say).
    void becameReadOnly();

private:
    enum class Opening { Writable, Unwritable, Unreadable };

    void set(const QString& key, const QVariant& value);
    Opening open();
    void close();
    bool setAside();
    bool commit();

    QString path;
    QHash<QString, QVariant> values;
    QSet<QString> pending;
    Problem problem = Problem::None;
    bool isWritable = false;
};
