/// The game's link to its server. It starts the cloud clients beside the home screen's own start-up, and nothing
/// ever waits for it: with the server out of reach, their requests simply fail.
#pragma once

#include "engine/Service.h"
#include "engine/scene/SceneObject.h"
#include "net/Client.h"

class CloudManager : public SceneObject, public Service<CloudManager> {
public:
    explicit CloudManager(net::Endpoint server);

    net::Client& Client() { return client; }
    net::RoomClient& Rooms() { return client.Rooms; }

private:
    void Start() override;
    void Update(float seconds) override { client.Advance(seconds); }

    net::Client client;
};
