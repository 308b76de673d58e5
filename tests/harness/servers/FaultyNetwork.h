/// Stands between a client and a real server, and goes down when a test says so: now, or at a chosen message.
#pragma once

#include "net/Endpoint.h"

class FaultyNetwork : public QObject {
public:
    explicit FaultyNetwork(net::Endpoint server) : server(std::move(server)) {}

    net::Endpoint Endpoint();

    /// Ends every link, and refuses new ones until `Restore`.
    void Cut();
    /// Lets `messages` more pass, in either direction. The next one is lost: `onCut` runs, and the network is cut.
    void CutAfter(int messages, std::function<void()> onCut = {});
    void Restore();
    bool IsCut() const { return isCut; }

private:
    bool letsPass();

    net::Endpoint server;
    bool isCut = false;
    int untilCut = -1;
    std::function<void()> onCut;
};
