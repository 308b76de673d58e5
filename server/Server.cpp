#include "server/Server.h"

#include "net/protocol/Keys.h"
#include "net/protocol/LocalLink.h"
#include "net/protocol/Secrets.h"
#include "server/Journal.h"
#include "server/Peer.h"
#include "server/WorkerPool.h"
#include "server/identity/IdentityVerifier.h"
#include "server/rooms/RoomService.h"

namespace server {

using net::Message;
using net::Operation;
namespace key = net::key;

Server::Server(const Settings& settings)
    : rateLimit(settings.RateLimit), signUpsPerMinute(settings.SignUpsPerMinute),
      rooms(std::make_unique<RoomService>()), verifier(std::make_unique<IdentityVerifier>(settings.Providers)),
      workers(std::make_unique<WorkerPool>(settings))
{
    constexpr std::chrono::milliseconds SWEEP_INTERVAL{250};
    sweeper.callOnTimeout(this, &Server::sweep);
    sweeper.start(SWEEP_INTERVAL);
}

Server::~Server()
{
    // Before the total that they count themselves out of.
    qDeleteAll(std::exchange(peers, {}));
}

void Server::Accept(std::unique_ptr<net::Link> link)
{
    auto* peer = new Peer(std::move(link), rateLimit, tallies, this);
    peers.insert(peer);
    connect(peer, &Peer::received, this, [this, peer](const Message& message) { route(*peer, message); });
    connect(peer, &Peer::arriving, this, &Server::trimUnfinished);
    connect(peer, &Peer::gone, this, [this, peer] {
        peers.erase(peer);
        rooms->Remove(*peer);
    });
}

std::unique_ptr<net::Link> Server::ConnectLocally()
{
    auto [ours, theirs] = net::LocalLink::CreatePair();
    Accept(std::move(ours));
    return std::move(theirs);
}

void Server::route(Peer& peer, const Message& message)
{
    if (message.Kind == Operation::RoomConnect)
        admitToRooms(peer, message);
    else if (net::IsRoomRequest(message.Kind))
        rooms->Handle(peer, message);
    else if (message.Kind == Operation::SignInAnonymously)
        signUp(peer, message);
    else if (message.Kind == Operation::IdentityProviderGet)
        describeProvider(peer, message);
    else if (message.Kind == Operation::LinkIdentity || message.Kind == Operation::SignInWithIdentity)
        verifyThenSubmit(peer, message);
    else
        workers->Submit(peer, {message});
}

void Server::sweep()
{
    for (Peer* peer : peers)
        peer->Recount();
    if (tallies.Unsent.Bytes() > MAX_UNSENT_TOTAL) {
        std::vector<Peer*> slowest(peers.begin(), peers.end());
        std::ranges::sort(slowest, std::ranges::greater(), &Peer::Unsent);
        for (auto next = slowest.begin(); next != slowest.end() && tallies.Unsent.Bytes() > MAX_UNSENT_TOTAL; ++next)
            (*next)->Drop("it reads the slowest while the server's memory for unsent messages is full");
    }
    journal::Flush();
}

void Server::trimUnfinished()
{
    if (tallies.Unfinished.Bytes() <= MAX_UNFINISHED_TOTAL)
        return;
    // Rare, and each time it frees at least one client's worth.
    std::vector<Peer*> largest(peers.begin(), peers.end());
    std::ranges::sort(largest, std::ranges::greater(), &Peer::Unfinished);
    for (auto next = largest.begin(); next != largest.end() && tallies.Unfinished.Bytes() > MAX_UNFINISHED_TOTAL;
         ++next)
        (*next)->Drop("it holds the most of an unfinished request while the server's memory for them is full");
}

void Server::admitToRooms(Peer& peer, const Message& request)
{
    if (rooms->IsAdmitted(peer))
        return;
    if (request.Token.isEmpty()) {
        journal::Note("Refused a room link", QStringLiteral("it has no login"));
        peer.Send(Message::Answer(
            0, net::Error{net::ErrorCode::Unauthenticated, QStringLiteral("Sign in before playing online")}));
        return;
    }
    // Finding the login takes the database, which the relay's thread never waits for.
    workers->Submit(peer, {request}, [this, asker = QPointer(&peer), request](const net::Result<QCborMap>& login) {
        if (!asker)
            return;
        if (login) {
            rooms->Admit(*asker, request, login->value(key::UID).toString());
            return;
        }
        journal::Note("Refused a room link", login.Failure().Text);
        asker->Send(Message::Answer(0, login.Failure()));
    });
}

void Server::signUp(Peer& peer, const Message& request)
{
    // The game makes one user a device, and asks again every few seconds until it hears back; another only after
    // its player signs out, which a link that lives for hours may see a few times.
    constexpr int MAX_PER_LINK_A_MINUTE = 4;
    const QString attempt = request.ParseBody().value_or(QCborMap()).value(key::ATTEMPT).toString();
    if (attempt != peer.MadeUsers.Last) {
        if (minuteEnds.hasExpired()) {
            minuteEnds.setRemainingTime(std::chrono::minutes(1));
            signUpsThisMinute = 0;
        }
        if (peer.MadeUsers.MinuteEnds.hasExpired()) {
            peer.MadeUsers.MinuteEnds.setRemainingTime(std::chrono::minutes(1));
            peer.MadeUsers.Count = 0;
        }
        const char* refusal = peer.MadeUsers.Count >= MAX_PER_LINK_A_MINUTE
                                  ? "This connection has made enough new players for now"
                              : signUpsPerMinute > 0 && signUpsThisMinute >= signUpsPerMinute
                                  ? "Too many new players at once: try again in a minute"
                                  : nullptr;
        if (refusal) {
            journal::Note("Refused a sign-up", QString::fromLatin1(refusal));
            peer.Send(
                Message::Answer(request.Id, net::Error{net::ErrorCode::RateLimited, QString::fromLatin1(refusal)}));
            return;
        }
        ++signUpsThisMinute;
        ++peer.MadeUsers.Count;
        peer.MadeUsers.Last = attempt;
    }
    workers->Submit(peer, {request});
}

void Server::describeProvider(Peer& peer, const Message& request)
{
    const QString name = request.ParseBody().value_or(QCborMap()).value(key::PROVIDER).toString();
    const net::Result<IdentityProvider> provider = verifier->Provider(name);
    if (!provider) {
        peer.Send(Message::Answer(request.Id, provider.Failure()));
        return;
    }
    peer.Send(Message::Answer(request.Id, QCborMap{{key::ISSUER, provider->Issuer},
                                                   {key::CLIENT_ID, provider->ClientId},
                                                   {key::CLIENT_SECRET, provider->ClientSecret}}));
}

void Server::verifyThenSubmit(Peer& peer, const Message& request)
{
    const QCborMap body = request.ParseBody().value_or(QCborMap());
    verifier->Verify(body[key::PROVIDER].toString(), body[key::ID_TOKEN].toString(),
                     net::SignInNonce(request.Token, body[key::SALT].toString()),
                     [this, asker = QPointer(&peer), request, body](const net::Result<Identity>& identity) {
                         if (identity && !asker)
                             verifier->Forgive(body[key::ID_TOKEN].toString());
                         if (!asker)
                             return;
                         if (!identity) {
                             asker->Send(Message::Answer(request.Id, identity.Failure()));
                             return;
                         }
                         const auto onAnswered = [this, asker, request, body](const net::Result<QCborMap>& answer) {
                             if (!answer)
                                 verifier->Forgive(body[key::ID_TOKEN].toString());
                             if (asker)
                                 asker->Send(Message::Answer(request.Id, answer));
                         };
                         workers->Submit(*asker, {request, *identity}, onAnswered);
                     });
}

} // namespace server
