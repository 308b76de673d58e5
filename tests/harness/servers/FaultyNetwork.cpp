/*
 * Relays messages between the client's half of a local pair and a link opened to the real server.
 * The two relay ends become children of this object, which is how Cut finds them all. Each message
 * first passes letsPass, which counts down to a planned cut.
 */
#include "tests/harness/servers/FaultyNetwork.h"

#include "net/protocol/LocalLink.h"

net::Endpoint FaultyNetwork::Endpoint()
{
    const auto open = [this] {
        if (isCut)
            return net::LocalLink::CreateClosed(QStringLiteral("The network is down"));
        auto [client, ours] = net::LocalLink::CreatePair();
        net::Link* near = ours.release();
        net::Link* far = server.Open().release();
        for (const auto& [from, to] : {std::pair(near, far), std::pair(far, near)}) {
            from->setParent(this);
            connect(from, &net::Link::received, to, [this, to = to](const QByteArray& message) {
                if (letsPass())
                    to->Send(message);
            });
            // When one side closes, the other is ended too, so neither end outlives its partner.
            connect(from, &net::Link::closed, to, &net::Link::Dispose);
        }
        return std::move(client);
    };
    return {server.Name, open};
}

void FaultyNetwork::Cut()
{
    isCut = true;
    for (net::Link* link : findChildren<net::Link*>())
        link->Dispose();
}

void FaultyNetwork::CutAfter(int messages, std::function<void()> handler)
{
    untilCut = messages;
    onCut = std::move(handler);
}

void FaultyNetwork::Restore()
{
    isCut = false;
    untilCut = -1;
}

bool FaultyNetwork::letsPass()
{
    // After CutAfter(2) the counter goes 2, 1, 0: two messages pass, and the third finds 0 and is
    // lost. It then stands at -1, which plans no cut.
    if (untilCut >= 0 && untilCut-- == 0) {
        if (onCut)
            onCut();
        Cut();
    }
    return !isCut;
}
