#include "app/BuiltInServer.h"

#include "server/Server.h"

BuiltInServer::BuiltInServer(const GameOptions& options)
{
    const Configuration& config = options.Config;
    if (options.Server || !config.ServerUrl.isEmpty()) {
        chosen = options.Server.value_or(net::Endpoint::At(QUrl(config.ServerUrl)));
        return;
    }
    server = std::make_unique<server::Server>(server::Settings{
        .Database = Profile::Instance().DataPath(u"server.sqlite"_s),
        // A thread would answer on real time, and make a run on a manual clock differ from the last.
        .Workers = FrameClock::Instance().IsManual() ? 0 : 1,
        .Providers = {{u"google"_s, {config.SignInIssuer, config.SignInClientId, config.SignInClientSecret}}},
    });
    chosen = {u"built-in"_s, [this] { return server->ConnectLocally(); }};
}

BuiltInServer::~BuiltInServer() = default;
