'use strict';
// Routes that let a test drive the map backend of its connection: a chosen map push on demand
// and the requests the connection sent on the map routes.

const map = require('../../../../lib/map');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

const PUSH_ROUTES = ['onMap', 'onRefreshTile', 'onRefreshKilledMonster', 'onRefreshGathering',
  'onRefreshMarch', 'onStartGathering', 'onFinishGathering', 'onFinishAttack',
  'onRefreshRally', 'onRefreshRallyMember', 'onRefreshIncomingMarch', 'onFinishIncomingMarch'];
const MAP_ROUTES = ['map.mapHandler.subscribe', 'map.mapHandler.unSubscribe'];
const MAX_BODY_BYTES = 65536;
const MAX_COUNT = 1000;

// Request: {"route": one of PUSH_ROUTES, "body": object, "count"?: n}, or {"route": "onMap",
// "zone": id, "count"?: n} for the zone's canned content as a subscribe pushes it, whether or not
// the connection holds the zone (a zone still in flight when the client dropped its cell).
// Reply: {"code": 200, "msg": {"route", "count"}}, then n pushes (default 1, at most MAX_COUNT)
// of the body on the route, at once. Another route, a body that is not an object or whose JSON
// text is longer than MAX_BODY_BYTES, a "zone" that is not an integer or on another route, or a
// bad count: {"code": 400}.
Handler.prototype.push = function (msg, session, next) {
  const route = msg.route;
  const zone = msg.zone;
  const body = zone === undefined ? msg.body : { zoneSubscribe: map.zoneContent(zone) };
  const count = msg.count === undefined ? 1 : msg.count;
  let error = null;
  if (!PUSH_ROUTES.includes(route)) error = `no map push on route: ${route}`;
  else if (zone !== undefined && (route !== 'onMap' || !Number.isInteger(zone))) error = '"zone" must be an integer id on onMap';
  else if (body === null || typeof body !== 'object' || Array.isArray(body)) error = '"body" must be an object';
  else if (Buffer.byteLength(JSON.stringify(body)) > MAX_BODY_BYTES) error = `"body" is over ${MAX_BODY_BYTES} bytes`;
  else if (!Number.isInteger(count) || count < 1 || count > MAX_COUNT) error = `"count" must be 1 to ${MAX_COUNT}`;
  if (error) {
    next(null, { code: 400, msg: { error } });
    return;
  }
  const client = map.of(this.app, session);
  next(null, { code: 200, msg: { route, count } });
  setImmediate(() => {
    for (let i = 0; i < count; i++) map.push(client, route, body);
  });
};

// Request: {"route": a map route}. Reply: {"code": 200, "msg": {"route", "requests", "zones"}}:
// the connection's requests on that route in order (the last MAX_REQUESTS), and the zones it
// has subscribed, ascending. Another route: {"code": 400}.
Handler.prototype.requests = function (msg, session, next) {
  if (!MAP_ROUTES.includes(msg.route)) {
    next(null, { code: 400, msg: { error: `no map route: ${msg.route}` } });
    return;
  }
  const client = map.of(this.app, session);
  next(null, { code: 200, msg: { route: msg.route, requests: client.requests.get(msg.route) || [],
    zones: [...client.zones].sort((a, b) => a - b) } });
};
