'use strict';
// The map backend's state of one client connection: the map cells (zones) it has subscribed and
// the requests it sent on the map routes, by the frontend session id, so parallel clients of the
// same user stay apart. At most MAX_CLIENTS connections are kept (the oldest goes first). Pushes
// reach the connection through the connector's sessionPushRemote.

const data = require('./data');

const MAX_CLIENTS = 200;
const MAX_REQUESTS = 100; // kept per route and connection, the oldest dropped
const ZONE_KINDS = ['castles', 'marches', 'resources', 'gatherings', 'monsters', 'forts', 'wonders'];

const clients = new Map();

function key(session) {
  return `${session.frontendId}:${session.id}`;
}

// The connection's map state, made on first use.
function of(app, session) {
  const id = key(session);
  let client = clients.get(id);
  if (client) return client;
  if (clients.size >= MAX_CLIENTS) clients.delete(clients.keys().next().value);
  client = { id, app, frontendId: session.frontendId, sessionId: session.id,
    zones: new Set(), requests: new Map() };
  clients.set(id, client);
  return client;
}

function record(client, route, body) {
  let list = client.requests.get(route);
  if (!list) client.requests.set(route, (list = []));
  list.push(body);
  if (list.length > MAX_REQUESTS) list.shift();
}

function push(client, route, message) {
  client.app.rpc.connector.sessionPushRemote.pushToSession.toServer(
    client.frontendId, client.sessionId, route, message,
    (err) => { if (err) console.error(`[map] push ${route} failed: ${err}`); });
}

// The content of a zone as "zoneSubscribe" carries it: every array (empty where the canned map
// has none) and the zone's id.
function zoneContent(zoneId) {
  const canned = (data.map.zones || {})[String(zoneId)] || {};
  const content = {};
  for (const kind of ZONE_KINDS) content[kind] = Array.isArray(canned[kind]) ? canned[kind] : [];
  content.zoneId = zoneId;
  return content;
}

module.exports = { of, record, push, zoneContent, MAX_REQUESTS };
