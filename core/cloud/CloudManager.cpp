/*
 * Opens the network client on the profile's folder and starts the cloud managers 0.2 seconds after
 * the scene object starts.
 */
#include "core/cloud/CloudManager.h"

#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudStorageManager.h"
#include "engine/storage/Profile.h"

CloudManager::CloudManager(net::Endpoint server) : client(std::move(server), Profile::Instance().Folder()) {}

void CloudManager::Start()
{
    constexpr float HOME_SCREEN_HEAD_START = 0.2f;
    Invoke(u"onCloudAppInit"_s, HOME_SCREEN_HEAD_START, [] {
        // Storage comes first: its Init adds a handler that is run only once, when there first is
        // a user.
        CloudStorageManager::Instance().Init();
        CloudAuthManager::Instance().Init();
    });
}
