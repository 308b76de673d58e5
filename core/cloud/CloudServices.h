/// The cloud clients, created in this order and destroyed in reverse. They need the core's services.
#pragma once

#include "core/cloud/AnalyticsManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudDatabaseManager.h"
#include "core/cloud/CloudDocumentStoreManager.h"
#include "core/cloud/CloudManager.h"
#include "core/cloud/CloudStorageManager.h"
#include "core/cloud/RemoteConfigManager.h"

struct CloudServices {
    explicit CloudServices(net::Endpoint server) : cloud(std::move(server)) {}

    CloudManager cloud;
    RemoteConfigManager configuration;
    CloudAuthManager auth;
    CloudDatabaseManager mirror;
    CloudStorageManager files;
    CloudDocumentStoreManager documents;
    AnalyticsManager analytics;
};
