#include "server/Server.h"

#include "net/protocol/Keys.h"
#include "net/protocol/LocalLink.h"
#include "net/protocol/Secrets.h"
#include "server/Peer.h"
#include "server/WorkerPool.h"
#include "server/identity/IdentityVerifier.h"
#include "server/rooms/RoomService.h"

namespace server {

using net::Message;
using net::Operation;
namespace key = net::key;

Server::Server(const Settings& settings)
    : rateLimit(settings.RateLimit), rooms(std::make_unique<RoomService>()),
      verifier(std::make_unique<IdentityVerifier>(settings.Providers)), workers(std::make_unique<WorkerPool>(settings))
{
}

Server::~Server() = default;

void Server::Accept(std::unique_ptr<net::Link> link)
{
    auto* peer = new Peer(std::move(link), rateLimit, this);
    connect(peer, &Peer::received, this, [this, peer](const Message& message) { route(*peer, message); });
    connect(peer, &Peer::gone, this, [this, peer] { rooms->Remove(*peer); });
}

std::unique_ptr<net::Link> Server::ConnectLocally()
{
    auto [ours, theirs] = net::LocalLink::CreatePair();
    Accept(std::move(ours));
    return std::move(theirs);
}

void Server::route(Peer& peer, const Message& message)
{
    if (net::IsRoomRequest(message.Kind))
        rooms->Handle(peer, message);
    else if (message.Kind == Operation::IdentityProviderGet)
        describeProvider(peer, message);
    else if (message.Kind == Operation::LinkIdentity || message.Kind == Operation::SignInWithIdentity)
        verifyThenSubmit(peer, message);
    else
        workers->Submit(peer, {message});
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
                     [this, asker = QPointer(&peer), request](const net::Result<Identity>& identity) {
                         if (asker && identity)
                             workers->Submit(*asker, {request, *identity});
                         else if (asker)
                             asker->Send(Message::Answer(request.Id, identity.Failure()));
                     });
}

} // namespace server
