/*
 * Answers questions about version, season and switches from the remote configuration, which
 * `Start` fetches. Until a fetch has brought values from the server, `hasServerValues` holds the
 * version check at "latest" and the season at the cached name, while the switches read whatever
 * values the client has. For as long as it lives, the object also serves `SettingManager` as its
 * source of play log switches.
 */
#include "core/cloud/RemoteConfigManager.h"

#include "core/cloud/CloudManager.h"
#include "core/settings/SettingManager.h"
#include "engine/Calendar.h"
#include "engine/Log.h"

#include <QCoreApplication>

namespace {

const QString DEFAULT_SEASON_NAME = u"Season01"_s;
const QString LATEST_MAJOR_VERSION = u"LatestMajorVersion"_s;

QCborValue valueOf(const QString& name)
{
    return CloudManager::Instance().Client().Configuration.Value(name);
}

QString latestVersion()
{
    return u"%1.%2"_s.arg(valueOf(LATEST_MAJOR_VERSION).toInteger()).arg(valueOf(u"LatestMinorVersion"_s).toInteger());
}

// The start day itself counts as begun. An empty text means that no start is set and is not
// logged; other text that is no date is logged and counts as not begun.
bool hasNextSeasonBegun()
{
    const QString text = valueOf(u"NextSeasonStartDate"_s).toString();
    const QDate start = QDate::fromString(text, u"yyyy_MM_dd");
    if (!text.isEmpty() && !start.isValid())
        Log::Error(u"Date string is not in the correct format."_s);
    return start.isValid() && Calendar::Instance().Today() >= start;
}

} // namespace

RemoteConfigManager::RemoteConfigManager()
{
    SettingManager::Instance().SetPlayLogSwitches(this);
}

RemoteConfigManager::~RemoteConfigManager()
{
    // `SettingManager` must not keep a pointer to an object that is gone.
    SettingManager::Instance().SetPlayLogSwitches(nullptr);
}

bool RemoteConfigManager::IsMajorVersionLatest() const
{
    // Zero stands for "not known", and the player then counts as up to date. Otherwise, with 4 as
    // the latest, version 3 is outdated while 4 and 5 are not.
    const qint64 latest = hasServerValues ? valueOf(LATEST_MAJOR_VERSION).toInteger() : 0;
    const QString version = QCoreApplication::applicationVersion();
    if (latest == 0 || !version.contains(u'.'))
        return true;
    const bool isLatest = GetCurrentMajorVersion() >= latest;
    Log::Info((isLatest ? u"Current version is the latest."_s : u"Newer version is available."_s) +
              u" Current ver:%1, Latest ver:%2"_s.arg(version, latestVersion()));
    return isLatest;
}

int RemoteConfigManager::GetCurrentMajorVersion()
{
    return ParamTable::GetVersionKey().toInt();
}

QString RemoteConfigManager::GetCurrentSeasonName() const
{
    SettingManager& settings = SettingManager::Instance();
    const QString cached = settings.GetSeasonNameCache();
    if (!hasServerValues)
        return cached.isEmpty() ? DEFAULT_SEASON_NAME : cached;

    QString season = valueOf(hasNextSeasonBegun() ? u"NextSeasonName"_s : u"CurrentSeasonName"_s).toString();
    // Asking for the name is what notices a new season. Storing it at once means that the flag is
    // raised once per change and not on every call.
    if (season != cached) {
        settings.SetSeasonNameCache(season);
        // The new season's document has no name or avatar yet.
        settings.SetLeaderBoardPlayerInfoDirtyFlag(true);
    }
    return season;
}

void RemoteConfigManager::Start()
{
    using Origin = net::ConfigurationClient::Origin;
    CloudManager::Instance().Client().Configuration.Fetch([this](Origin origin) {
        // Set before the handler and the signal, so that whoever asks from there already gets the
        // server's answers. Cached values do not count as the server's.
        hasServerValues = origin == Origin::Server;
        if (hasServerValues)
            Log::Info(u"Latest Version is "_s + latestVersion());
        else
            Log::Info(origin == Origin::Cached ? u"Cached values loaded"_s : u"Default values will be returned"_s);
        RunHandler(OnRemoteConfigFetchedHandler);
        emit changed();
    });
}

bool RemoteConfigManager::isOn(const QString& name)
{
    // A value that is absent or no boolean reads as off.
    return valueOf(name).toBool();
}
