/// A device without screens: the real stores and cloud clients on virtual time, against a real server and issuer.
#pragma once

#include "core/CoreServices.h"
#include "core/cloud/CloudServices.h"
#include "tests/harness/servers/FaultyNetwork.h"
#include "tests/harness/servers/IssuerProcess.h"
#include "tests/harness/servers/ServerProcess.h"
#include "tests/harness/servers/TestClient.h"
#include "tests/support/EngineTest.h"

// The issuer is shared by all tests of a suite, while each test has its own server, network and
// profiles.
class CloudTest : public testing::Test {
public:
    static void SetUpTestSuite() { issuer = std::make_unique<IssuerProcess>(); }
    static void TearDownTestSuite() { issuer.reset(); }

protected:
    struct Device {
        Device(const EngineOptions& options, net::Endpoint server) : engine(options), cloud(std::move(server)) {}

        // These are built in this order and destroyed in reverse, so the cloud services go first
        // and the engine last.
        EngineServices engine;
        CoreServices core;
        CloudServices cloud;
    };

    static SettingManager& settings() { return SettingManager::Instance(); }
    static CloudAuthManager& auth() { return CloudAuthManager::Instance(); }
    static CloudDocumentStoreManager& documents() { return CloudDocumentStoreManager::Instance(); }
    static int coins() { return settings().GetNumCoins(); }

    QString profile(const QString& name) const { return profiles.filePath(name); }

    /// Ends the running device, if any, and starts the named one. Only one runs at a time.
    void start(const QString& name, std::optional<net::Endpoint> endpoint = {})
    {
        // The old device must be gone before the new one is built, since the managers are reached
        // through single instances. Assigning over it would build the new one first.
        device.reset();
        EngineOptions options = TestEngineOptions(profiles);
        options.ProfileFolder = profile(name);
        // By default the device talks through the faulty network, so that a test can cut its
        // connection.
        device = std::make_unique<Device>(options, endpoint.value_or(network.Endpoint()));
        play(0.4f);
    }

    /// Virtual time, which stands still while the server is answering.
    static void play(float seconds)
    {
        constexpr float FRAME = 0.05f; // Nothing here needs finer ones.
        // Rounded, because a float quotient may fall just below a whole number: 0.4 seconds are 8
        // frames.
        for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) {
            FrameClock::Instance().Advance(FRAME);
            // Each frame waits until the client's wire is idle, so an answer takes no virtual time
            // however slow the server is.
            Pump([] { return CloudManager::Instance().Client().Wire.IsIdle(); });
        }
    }

    /// These two say how the flow ended.
    static std::string signIn(const QString& account)
    {
        issuer->Account = account;
        return await(
            {{&auth().OnSignInWithIdSucceededHandler, "succeeded"}, {&auth().OnSignInWithIdFailedHandler, "failed"}},
            [] { auth().SignInWithGoogle(); });
    }

    // A sign-out that goes through ends in an anonymous sign-in, hence the handlers awaited here.
    static std::string signOut(SignOutMode mode)
    {
        return await({{&auth().OnAnonymousSignInSucceededHandler, "succeeded"},
                      {&auth().OnAnonymousSignInFailedHandler, "failed"},
                      {&auth().OnDeleteUserFailedHandler, "refused"}},
                     [mode] { auth().SignOut(mode); });
    }

    /// The account as another device finds it.
    net::TreeNode cloudData(const QString& account) const
    {
        // This client goes straight to the server, so it also works while the device's network is
        // cut.
        TestClient other(server.Endpoint());
        other.SignInAs(*issuer, account);
        return other.Data();
    }

    net::TreeValue cloudCoins(const QString& account) const { return cloudData(account).value(u"P_1_COINS"_s); }

    // Made before the first fixture, whose server asks it for arguments.
    static inline std::unique_ptr<IssuerProcess> issuer;
    LogCatcher logged;
    QTemporaryDir profiles;
    ServerProcess server{issuer->ServerArguments()};
    FaultyNetwork network{server.Endpoint()};
    // Declared last and so destroyed first, while the network and server still run.
    std::unique_ptr<Device> device;

private:
    static std::string await(const std::map<Handler*, std::string>& ends, const Handler& begin)
    {
        // Shared with the handlers, which stay installed after the return and may still be called.
        const auto outcome = std::make_shared<std::string>();
        for (const auto& [handler, name] : ends)
            *handler = [outcome, name = name] { *outcome += name; };
        begin();
        Pump([&] { return !outcome->empty(); });
        // Time for a second handler to fire. As names are appended, a flow that ended twice would
        // give "succeededfailed" and not pass for a clean end.
        play(0.1f);
        return *outcome;
    }
};
