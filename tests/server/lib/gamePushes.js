'use strict';
// Game pushes on the real routes, with values that grow with every push, so a client can tell
// the last one from any earlier one: a burst for the tests (`connector.testHandler.gamePushes`)
// and a slow stream of player-state pushes while a client runs (`run.js --live-pushes S`), which
// starts with one "onRefreshStorePacks" of the configuration's store packs.
//
// Push number i (from 0) carries the value i + 1:
//   onRefreshGold       {"gold": {"amount": 1000 + v}}
//   onRefreshResources  {"1".."5": a resource object of that type, amount type * 10000 + v,
//                        no production, capacity 1000000000}
//   onRefreshPower      {"power": 2000 + v}
//   onHelpRequest       the k-th help push (from 0) of the burst: another member's request
//                       {"userId": 100 + k % 10, "type": "upgrade", "helps_requested": 1000,
//                        "helps_received": k, "helpers": {}, "playerName": "member <userId>"}
// and, on request only (not in a default burst nor the live stream):
//   onRefreshHero       {"level": 32 + v, "xp": 100 * v, "sp": 3 + v, "status": "resting"}
//   onRefreshStamina    {"amount": 100 * v, "production": 7200, "capacity": 20000,
//                        "updatedAt": <now>}
//   onRefreshKingdomPass {"fromKingdomId": 7, "expireAt": <now + v hours>}
//   onPeaceShieldExpired {}
//   onRemoveKnight      {"knight": {"id": 2}} (the canned player's hired knight)
//   onRefreshEquipmentTimer {"time_left": 9300 - v, "real_time": 14400, "helps_requested": 8 + v,
//                        "helps_received": v}
//   onRefreshSupplyTimer {"time_left": 2700 - v, "real_time": 5400, "helps_requested": 6 + v,
//                        "helps_received": v}

const ROUTES = ['onRefreshGold', 'onRefreshResources', 'onRefreshPower', 'onHelpRequest'];
const LIVE_ROUTES = ['onRefreshGold', 'onRefreshResources', 'onRefreshPower'];
const HERO_ROUTES = ['onRefreshHero', 'onRefreshStamina', 'onRefreshKingdomPass',
  'onPeaceShieldExpired', 'onRemoveKnight', 'onRefreshEquipmentTimer', 'onRefreshSupplyTimer'];
const ALL_ROUTES = [...ROUTES, ...HERO_ROUTES];

function resource(type, amount) {
  return {
    type, amount, updated_at: new Date().toISOString(), production: 0, productionBonus: 0,
    capacity: 1000000000, capacityBonus: 0,
  };
}

function body(route, value, helpIndex) {
  switch (route) {
    case 'onRefreshGold':
      return { gold: { amount: 1000 + value } };
    case 'onRefreshResources': {
      const message = {};
      for (let type = 1; type <= 5; type++) message[String(type)] = resource(type, type * 10000 + value);
      return message;
    }
    case 'onRefreshPower':
      return { power: 2000 + value };
    case 'onHelpRequest': {
      const userId = 100 + (helpIndex % 10);
      return { userId, type: 'upgrade', helps_requested: 1000, helps_received: helpIndex,
        helpers: {}, playerName: `member ${userId}` };
    }
    case 'onRefreshHero':
      return { level: 32 + value, xp: 100 * value, sp: 3 + value, status: 'resting' };
    case 'onRefreshStamina':
      return { amount: 100 * value, production: 7200, capacity: 20000,
        updatedAt: new Date().toISOString() };
    case 'onRefreshKingdomPass':
      return { fromKingdomId: 7, expireAt: new Date(Date.now() + value * 3600000).toISOString() };
    case 'onPeaceShieldExpired':
      return {};
    case 'onRemoveKnight':
      return { knight: { id: 2 } };
    case 'onRefreshEquipmentTimer':
      return { time_left: 9300 - value, real_time: 14400, helps_requested: 8 + value,
        helps_received: value };
    case 'onRefreshSupplyTimer':
      return { time_left: 2700 - value, real_time: 5400, helps_requested: 6 + value,
        helps_received: value };
    default:
      return null;
  }
}

// The pushes of a burst: `count` pushes cycling through `routes`, in order.
function burst(count, routes) {
  const pushes = [];
  let help = 0;
  for (let i = 0; i < count; i++) {
    const route = routes[i % routes.length];
    pushes.push({ route, body: body(route, i + 1, route === 'onHelpRequest' ? help++ : 0) });
  }
  return pushes;
}

function send(connector, sessionId, route, message) {
  connector.send(null, route, message, [sessionId], {},
    (err) => { if (err) console.error(`[test] push ${route} failed: ${err.message}`); });
}

// Sends the pushes spread evenly over `durationMs` (all at once for 0), in order.
function sendSpread(connector, sessionId, pushes, durationMs) {
  if (durationMs <= 0) {
    for (const p of pushes) send(connector, sessionId, p.route, p.body);
    return;
  }
  // One timer per millisecond that has pushes, so the order is kept.
  const byMs = new Map();
  pushes.forEach((p, i) => {
    const at = Math.floor((i * durationMs) / pushes.length);
    if (!byMs.has(at)) byMs.set(at, []);
    byMs.get(at).push(p);
  });
  for (const [at, batch] of byMs) {
    setTimeout(() => { for (const p of batch) send(connector, sessionId, p.route, p.body); }, at);
  }
}

// The live stream moves on from the player's own login data: gold and power grow from what the
// init data and the login reply gave (25 gold and 40 power a beat), resources as in a burst.
function liveBody(route, value) {
  const data = require('./data');
  const number = (v, fallback) => (Number.isFinite(Number(v)) ? Number(v) : fallback);
  const player = ((data.initGame || {}).msg || {}).player || {};
  const user = (((data.entry || {}).default || {}).msg || {}).user || {};
  switch (route) {
    case 'onRefreshGold':
      return { gold: { amount: number((player.gold || {}).amount, 1000) + 25 * value } };
    case 'onRefreshPower':
      return { power: number(user.power, 2000) + 40 * value };
    default:
      return body(route, value, 0);
  }
}

// First the store packs of the configuration (promotional ones included), as the game's server
// sends them after a login; then every `intervalMs` the next gold, resources and power pushes for
// the session, until it closes.
function startLive(app, session, intervalMs) {
  const connector = app.components.__connector__;
  const sessionId = session.id;
  const data = require('./data');
  send(connector, sessionId, 'onRefreshStorePacks',
    data.copy(Object.values((data.config || {}).storePacks || {})));
  let value = 0;
  const timer = setInterval(() => {
    if (!app.get('sessionService').get(sessionId)) {
      clearInterval(timer);
      return;
    }
    value++;
    for (const route of LIVE_ROUTES) send(connector, sessionId, route, liveBody(route, value));
  }, intervalMs);
  session.on('closed', () => clearInterval(timer));
}

module.exports = { ROUTES, LIVE_ROUTES, ALL_ROUTES, body, burst, sendSpread, startLive };
