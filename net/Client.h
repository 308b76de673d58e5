/// Everything a device can ask of one server.
#pragma once

#include "net/AccountClient.h"
#include "net/AnalyticsClient.h"
#include "net/ConfigurationClient.h"
#include "net/DocumentClient.h"
#include "net/FileClient.h"
#include "net/RoomClient.h"
#include "net/TreeClient.h"

namespace net {

struct Client {
    /// What must outlive a run is kept under `folder`.
    Client(Endpoint server, const QString& folder)
        : Wire(std::move(server)), Accounts(Wire, folder + QStringLiteral("/logins")),
          Configuration(Wire, folder + QStringLiteral("/configuration"))
    {
    }

    /// Lets time pass, for time-outs and retries.
    void Advance(float seconds)
    {
        Wire.Advance(seconds);
        Accounts.Advance(seconds);
    }

    Connection Wire;
    AccountClient Accounts;
    ConfigurationClient Configuration;
    TreeClient Tree{Wire};
    DocumentClient Documents{Wire};
    FileClient Files{Wire};
    AnalyticsClient Analytics{Wire};
    /// Has a link of its own while connected: a region may live on another server, and a pen stroke must not wait
    /// behind an upload.
    RoomClient Rooms{[this](const QString& region) { return Configuration.RoomServer(region).Open(); },
                     [this] { return Accounts.Current().value_or(Login()).Token; }};
};

} // namespace net
