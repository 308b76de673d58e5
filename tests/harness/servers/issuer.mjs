// An OpenID Connect issuer for the tests. Whoever the browser names in a header is signed in without a form.
// POST /mint signs any claims with the issuer's key, for tokens that it would never hand out by itself.
import { generateKeyPairSync, randomUUID, sign } from 'node:crypto';
import { once } from 'node:events';
import { createServer } from 'node:http';
import { text } from 'node:stream/consumers';
import Provider from 'oidc-provider';

const clientId = process.argv[2];
const { privateKey } = generateKeyPairSync('rsa', { modulusLength: 2048 });
const server = createServer().listen(0, '127.0.0.1');
await once(server, 'listening');
const issuer = `http://127.0.0.1:${server.address().port}`;

const provider = new Provider(issuer, {
    clients: [{
        client_id: clientId,
        application_type: 'native',
        token_endpoint_auth_method: 'none',
        redirect_uris: ['http://127.0.0.1/'],
    }],
    jwks: { keys: [{ ...privateKey.export({ format: 'jwk' }), kid: 'test', use: 'sig' }] },
    cookies: { keys: [randomUUID()] },
    pkce: { required: () => true },
    features: { devInteractions: { enabled: false } },
    claims: { email: ['email'], profile: ['name'] },
    conformIdTokenClaims: false,
    findAccount: (_, sub) => ({ accountId: sub, claims: () => ({ sub, name: sub, email: `${sub}@example.org` }) }),
});

async function interact(request, response) {
    const accountId = request.headers['x-account'];
    if (!accountId)
        return provider.interactionFinished(request, response, { error: 'access_denied' });
    const grant = new provider.Grant({ accountId, clientId });
    grant.addOIDCScope('openid email profile');
    const consent = { grantId: await grant.save() };
    return provider.interactionFinished(request, response, { login: { accountId }, consent });
}

async function mint(request, response) {
    const signed = [JSON.stringify({ alg: 'RS256', kid: 'test' }), await text(request)]
        .map(part => Buffer.from(part).toString('base64url')).join('.');
    response.end(`${signed}.${sign('sha256', Buffer.from(signed), privateKey).toString('base64url')}`);
}

const serve = provider.callback();
server.on('request', (request, response) => {
    if (request.url.startsWith('/interaction/'))
        return interact(request, response);
    return request.url === '/mint' ? mint(request, response) : serve(request, response);
});
console.log(`Issuing at ${issuer}`);
