'use strict';
// The city backend's state of one client connection: its buildings, its two builder slots, its
// embassy, its inventory and gold, and the replies a test has scripted, made from the canned
// login data on the connection's first city request. Pushes reach the connection through the connector's
// sessionPushRemote, by the frontend session id, so parallel clients of the same user never see
// each other's pushes. At most MAX_CITIES connections are kept (the oldest goes first, with its
// timers).

const data = require('./data');

const MAX_CITIES = 200;
const MAX_TIMER_SECONDS = 86400;
const CITY_TILES = 53;

const cities = new Map();

function player() {
  return ((data.initGame || {}).msg || {}).player || {};
}

function levelOf(type, level) {
  const kind = ((data.config || {}).buildings || {})[String(type)] || {};
  return (kind.levels || {})[String(level)];
}

// The configured construction seconds of a building level (10 when the table has none).
function timeOf(type, level) {
  const row = levelOf(type, level);
  const seconds = row && Number.isFinite(Number(row.time)) ? Number(row.time) : 10;
  return Math.max(1, Math.min(MAX_TIMER_SECONDS, Math.floor(seconds)));
}

function canDemolish(type) {
  const kind = ((data.config || {}).buildings || {})[String(type)] || {};
  return kind.canDemolish === true;
}

function key(session) {
  return `${session.frontendId}:${session.id}`;
}

// The connection's city, made on first use.
function of(app, session) {
  const id = key(session);
  let city = cities.get(id);
  if (city) return city;
  if (cities.size >= MAX_CITIES) drop(cities.keys().next().value);
  const p = data.copy(player());
  city = {
    id, app, frontendId: session.frontendId, sessionId: session.id,
    buildings: Array.isArray(p.buildings) ? p.buildings.slice(0, CITY_TILES) : [],
    slots: { 1: null, 2: null },
    embassy: p.embassy || null,
    scripted: new Map(), // route to the reply the next request on it gets
    requests: new Map(), // route to the last request: its body as JSON text, its number
    requestCount: 0,
    food: 0,
    // The inventory (item id to count) and the gold (lib/items.js).
    items: p.items && typeof p.items === 'object' ? p.items : {},
    gold: p.gold && Number.isSafeInteger(Number(p.gold.amount)) ? Number(p.gold.amount) : 0,
  };
  while (city.buildings.length < CITY_TILES) city.buildings.push(null);
  cities.set(id, city);
  if (p.upgradeTimer && p.upgradeTimer.tile_id !== undefined) install(city, 1, p.upgradeTimer);
  if (p.upgrade2Timer && p.upgrade2Timer.tile_id !== undefined) install(city, 2, p.upgrade2Timer);
  return city;
}

function drop(id) {
  const city = cities.get(id);
  if (!city) return;
  for (const slot of [1, 2]) if (city.slots[slot]) clearTimeout(city.slots[slot].timeout);
  if (city.training) clearTimeout(city.training.timeout);
  if (city.hospital && city.hospital.batch) clearTimeout(city.hospital.batch.timeout);
  if (city.research && city.research.running) clearTimeout(city.research.running.timeout);
  if (city.onDrop) city.onDrop(); // the hero's running upgrade (lib/heroes.js)
  cities.delete(id);
}

// `done` (optional) runs once the connector has taken the push.
function push(city, route, message, done) {
  city.app.rpc.connector.sessionPushRemote.pushToSession.toServer(
    city.frontendId, city.sessionId, route, message,
    (err) => {
      if (err) console.error(`[test] push ${route} failed: ${err.message || err}`);
      if (done) done();
    });
}

const suffix = (slot) => (slot === 1 ? '' : String(slot));
const refreshRoute = (slot) => `onRefreshUpgrade${suffix(slot)}Timer`;
const finishRoute = (slot) => `onUpgrade${suffix(slot)}TimerFinished`;

// The slot's timer as the client reads it.
function timerObject(timer) {
  const left = Math.max(0, Math.ceil((timer.finishAt - Date.now()) / 1000));
  return {
    time_left: left, real_time: timer.real_time, tile_id: timer.tile_id, type_id: timer.type_id,
    level: timer.level, helps_requested: timer.helps_requested, helps_received: timer.helps_received,
  };
}

function install(city, slot, object) {
  const left = Math.max(0, Math.min(MAX_TIMER_SECONDS, Math.floor(Number(object.time_left) || 0)));
  const timer = {
    tile_id: object.tile_id, type_id: object.type_id, level: object.level,
    real_time: Number(object.real_time) || left,
    helps_requested: Number(object.helps_requested) || 0,
    helps_received: Number(object.helps_received) || 0,
    finishAt: Date.now() + left * 1000,
  };
  timer.timeout = setTimeout(() => finish(city, slot), left * 1000);
  city.slots[slot] = timer;
  return timer;
}

// The next food record: a growing amount, so a client can tell the finish's food from any other.
function food(city) {
  city.food += 1;
  return {
    type: 4, amount: 500000 + city.food, updated_at: new Date().toISOString(), production: 0,
    productionBonus: 0, capacity: 1000000000, capacityBonus: 0, upkeep: 0, upkeepReductionBonus: 0,
  };
}

// Ends the slot's timer: the building takes its level and the finish is pushed with a resource.
function finish(city, slot, message) {
  const timer = city.slots[slot];
  if (timer) {
    clearTimeout(timer.timeout);
    city.slots[slot] = null;
    if (timer.tile_id >= 0 && timer.tile_id < CITY_TILES)
      city.buildings[timer.tile_id] = { type: timer.type_id, level: timer.level };
  }
  push(city, finishRoute(slot), message || { resource: food(city) });
}

function refresh(city, slot, timeLeft, message) {
  const timer = city.slots[slot];
  if (timer && timeLeft !== undefined) {
    const left = Math.max(0, Math.min(MAX_TIMER_SECONDS, Math.floor(Number(timeLeft) || 0)));
    clearTimeout(timer.timeout);
    timer.finishAt = Date.now() + left * 1000;
    timer.timeout = setTimeout(() => finish(city, slot), left * 1000);
  }
  push(city, refreshRoute(slot), message || (timer ? timerObject(timer) : {}));
}

// Keeps the request's body (without pomelo's "__route__") as the route's last one.
function record(city, route, msg) {
  const body = Object.assign({}, msg || {});
  delete body.__route__;
  city.requestCount += 1;
  city.requests.set(route, { body: JSON.stringify(body), seq: city.requestCount });
}

// A scripted reply for the route, used once; none when the test scripted nothing.
function scripted(city, route) {
  const reply = city.scripted.get(route);
  if (reply !== undefined) city.scripted.delete(route);
  return reply;
}

// Whether a test asked for the hero push ahead of the route's next reply; used once.
function takePushFirst(city, route) {
  const first = city.pushFirst && city.pushFirst.get(route);
  if (first) city.pushFirst.delete(route);
  return Boolean(first);
}

// Answers a city route: the request kept as the route's last one, then the reply a test scripted
// for it (used once), else answer()'s.
function reply(city, route, msg, next, answer) {
  record(city, route, msg);
  const once = scripted(city, route);
  next(null, once !== undefined ? once : answer());
}

module.exports = {
  CITY_TILES, of, push, install, finish, refresh, record, scripted, takePushFirst, reply, timeOf,
  canDemolish,
  levelOf,
  refreshRoute, finishRoute, timerObject,
};
