/// Imports the course behind a "tessaro:" link: waits for the game to be ready, asks, downloads, checks and stores.
#pragma once

#include "core/records/MyCourseParam.h"
#include "engine/Service.h"
#include "engine/scene/SceneObject.h"

class DeepLinkManager : public SceneObject, public Service<DeepLinkManager> {
public:
    static QString GetDeepLinkUrlFromFilePath(const QString& filePath);

    /// A course link takes the place of one that is still waiting; any other link changes nothing.
    void OnDeepLinkActivated(const QString& url);

private:
    void waitUntilReady(const QString& filePath, int waitCount);
    void offerDownload(const QString& filePath);
    void onDownloaded(const QString& fileText);
    void save(const MyCourseParam& course);
    void fail(const QString& reason);
    void tell(const QString& message);
    /// Runs `show` once the shared confirm dialog is free, so that it replaces no question of the player's.
    void inTurn(const QString& name, const Handler& show);
};
