'use strict';
// The map cell subscription: a client subscribes the cells (zones) around its view and gets one
// "onMap" push per newly subscribed zone with its canned content (data/map.json).

const map = require('../../../../lib/map');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

const MAX_ZONES = 5000;

// The request kept; its ids, or null (answered {"code": 400}) when "zones" is not an array of
// at most MAX_ZONES integers.
function accept(app, route, msg, session, next) {
  const client = map.of(app, session);
  map.record(client, route, msg);
  const zones = msg.zones;
  if (Array.isArray(zones) && zones.length <= MAX_ZONES && zones.every(Number.isInteger)) {
    return { client, zones };
  }
  next(null, { code: 400, msg: { error: '"zones" must be an array of cell ids' } });
  return { client, zones: null };
}

// Request: {"zones": [ids], "firstSubscribe"?: true}. Reply: {"code": 200, "msg": {}}, then, in
// the request's order, {"zoneSubscribe": {"castles", "marches", "resources", "gatherings",
// "monsters", "forts", "wonders", "zoneId"}} on "onMap" for every zone not yet subscribed.
// "zones" that is not an array of integers: {"code": 400}.
Handler.prototype.subscribe = function (msg, session, next) {
  const { client, zones } = accept(this.app, 'map.mapHandler.subscribe', msg, session, next);
  if (!zones) return;
  const fresh = zones.filter((id) => !client.zones.has(id));
  for (const id of fresh) client.zones.add(id);
  next(null, { code: 200, msg: {} });
  setImmediate(() => {
    for (const id of fresh) map.push(client, 'onMap', { zoneSubscribe: map.zoneContent(id) });
  });
};

// Request: {"zones": [ids], "lastUnsubscribe"?: true}. The zones are forgotten (all of them with
// "lastUnsubscribe"). Reply: {"code": 200, "msg": {}}; a bad "zones": {"code": 400}.
Handler.prototype.unSubscribe = function (msg, session, next) {
  const { client, zones } = accept(this.app, 'map.mapHandler.unSubscribe', msg, session, next);
  if (!zones) return;
  for (const id of zones) client.zones.delete(id);
  if (msg.lastUnsubscribe === true) client.zones.clear();
  next(null, { code: 200, msg: {} });
};
