/// Holds every message back for a while of virtual time, in either direction.
#pragma once

#include "engine/scene/SceneObject.h"
#include "net/Endpoint.h"

class SlowLink : public net::Link {
public:
    SlowLink(std::unique_ptr<net::Link> link, float seconds) : inner(link.release()), delay(seconds)
    {
        // The link was released from its unique_ptr, so this parent is now what deletes it.
        inner->setParent(this);
        connect(inner, &Link::received, this,
                [this](const QByteArray& message) { later([this, message] { emit received(message); }); });
        connect(inner, &Link::closed, this,
                [this](const QString& reason) { later([this, reason] { emit closed(reason); }); });
    }

    void Send(const QByteArray& message) override
    {
        // The message is captured by value, because the step runs after the caller's reference may
        // be gone.
        later([this, message] { inner->Send(message); });
    }

private:
    void later(const Handler& step) { clock->Invoke(u"pass"_s, delay, step); }
    void close() override
    {
        // Waiting steps go first, since a delayed Send would still use the inner link.
        clock->CancelAllInvokes();
        inner->Dispose();
    }

    net::Link* inner;
    float delay;
    SceneObject* clock = new SceneObject(this);
};

// Every Open wraps a new link of its own. With 0.5 seconds, a question and its answer take 1
// second longer.
inline net::Endpoint Slowed(const net::Endpoint& server, float seconds)
{
    return {server.Name, [server, seconds] { return std::make_unique<SlowLink>(server.Open(), seconds); }};
}
