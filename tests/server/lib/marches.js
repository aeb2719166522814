'use strict';
// The marches of one client connection, on its city state (lib/city.js): a started march is
// kept by id and reported as the server reports marches, first to the player ("onRefreshMarch")
// and then to the map ("onMap" {"refreshMarch"}); a gathering called home ends ("onFinishGathering")
// and its march heads home; a march recalled with an item turns back, one sped up with an item
// arrives sooner; a test ends a march when it likes (endMarch), a reinforcement then standing. A
// test may name a target whose next starts are refused with its own "msg" (refuseMarchTo).

const city = require('./city');

// The canned castle (the start of the canned player's marches).
const CASTLE = { x: 700, y: 380 };
const MAX_COORD = 16383;
const MAX_SECONDS = 86400;
const MAX_MARCHES = 100;
const DEFAULT_SECONDS = 60;
const RETURNING = { 1: 6, 3: 2, 4: 5, 7: 8, 9: 10, 11: 12 };

function marchesOf(state) {
  if (!state.marches) state.marches = { list: new Map(), nextId: 9000001, refused: new Map() };
  return state.marches;
}

const isCoord = (n) => Number.isInteger(n) && n >= 0 && n <= MAX_COORD;
const targetKey = (x, y) => `${x},${y}`;

// The march as both pushes carry it, its time left counted from now.
function report(march) {
  const left = Math.max(0, Math.ceil((march.finishAt - Date.now()) / 1000));
  return {
    id: march.id, type: march.type, xStart: march.xStart, yStart: march.yStart,
    xFinish: march.xFinish, yFinish: march.yFinish, time_left: left, real_time: march.real_time,
    troops: march.troops, userId: march.userId, userName: march.userName,
    updatedAt: march.updatedAt,
  };
}

function keep(state, march) {
  const marches = marchesOf(state);
  marches.list.set(march.id, march);
  if (marches.list.size > MAX_MARCHES) marches.list.delete(marches.list.keys().next().value);
}

function announce(state, march) {
  const body = report(march);
  setImmediate(() => {
    city.push(state, 'onRefreshMarch', body);
    city.push(state, 'onMap', { refreshMarch: body });
  });
}

function newMarch(state, fields) {
  const marches = marchesOf(state);
  const seconds = Math.min(MAX_SECONDS, Math.max(1, fields.seconds));
  return {
    id: marches.nextId++, type: fields.type, xStart: fields.xStart, yStart: fields.yStart,
    xFinish: fields.xFinish, yFinish: fields.yFinish, real_time: seconds,
    finishAt: Date.now() + seconds * 1000, troops: fields.troops || {}, userId: fields.userId,
    userName: fields.userName, updatedAt: new Date().toISOString(),
  };
}

// Request: {"troops"|"resources", "finishCoordinateX", "finishCoordinateY", "marchTime",
// "type", ...}. A refused target: {"code": 500, "msg": its text}; coordinates off the map or a
// type outside -2 to 14: {"code": 500}; otherwise {"code": 200, "msg": {}} and the march's two
// pushes.
function start(state, msg, player) {
  const x = Number(msg.finishCoordinateX);
  const y = Number(msg.finishCoordinateY);
  const type = Number(msg.type);
  const refused = marchesOf(state).refused.get(targetKey(x, y));
  if (refused !== undefined) return { code: 500, msg: refused };
  if (!isCoord(x) || !isCoord(y) || !Number.isInteger(type) || type < -2 || type > 14)
    return { code: 500 };
  const time = Number(msg.marchTime);
  const march = newMarch(state, {
    type, xStart: CASTLE.x, yStart: CASTLE.y, xFinish: x, yFinish: y,
    seconds: Number.isFinite(time) && time > 0 ? Math.ceil(time) : DEFAULT_SECONDS,
    troops: msg.troops, userId: player.id, userName: player.name,
  });
  keep(state, march);
  announce(state, march);
  return { code: 200, msg: {} };
}

// Request: {"gatheringId"}. Reply {"code": 200, "msg": {}}; then "onFinishGathering"
// {"gatheringId"} and the march home (type 2), from next to the castle. An id that is no whole
// number: {"code": 500}.
function goHome(state, msg, player) {
  const id = Number(msg.gatheringId);
  if (!Number.isSafeInteger(id) || id < 0) return { code: 500 };
  const from = { x: CASTLE.x + 10, y: CASTLE.y + 10 };
  const march = newMarch(state, {
    type: 2, xStart: from.x, yStart: from.y, xFinish: CASTLE.x, yFinish: CASTLE.y,
    seconds: DEFAULT_SECONDS, userId: player.id, userName: player.name,
  });
  keep(state, march);
  setImmediate(() => city.push(state, 'onFinishGathering', { gatheringId: id }));
  announce(state, march);
  return { code: 200, msg: {} };
}

// After a used recall item {"id", "marchId", ...}: a kept march that is not on its way home is
// turned back (its returning kind, home in its whole march time) and reported; any other
// march id changes nothing. The reply is the item use's.
function recall(state, msg) {
  const march = marchesOf(state).list.get(Number(msg.marchId));
  if (!march || !(march.type in RETURNING)) return { code: 500 };
  Object.assign(march, {
    type: RETURNING[march.type], xStart: march.xFinish, yStart: march.yFinish,
    xFinish: march.xStart, yFinish: march.yStart,
    finishAt: Date.now() + march.real_time * 1000, updatedAt: new Date(Date.now() + 1).toISOString(),
  });
  announce(state, march);
  return { code: 200, msg: {} };
}

// After a used march speed-up {"id", "marchId", "speedUpType": "marchSpeedUp"}: a kept march
// still on its way has its time left cut by the item's "multiplier" share (rounded up, at least
// 1 s), and is reported; any other march id changes nothing. The reply is the item use's.
function speedUp(state, msg, multiplier) {
  const march = marchesOf(state).list.get(Number(msg.marchId));
  const now = Date.now();
  if (!march || march.finishAt <= now) return;
  const share = Math.min(Math.max(Number(multiplier) || 0, 0), 1);
  const left = Math.ceil((march.finishAt - now) / 1000);
  march.finishAt = now + Math.max(1, Math.ceil(left * (1 - share))) * 1000;
  march.updatedAt = new Date(now + 1).toISOString();
  announce(state, march);
}

// A kept march ends now, as the server ends a march that has arrived: "onRefreshMarch" and
// "onMap" {"refreshMarch"} with it and "time_left" 0, and it is kept no more; a reinforcement
// (type 11) then stands at its target: "onReinforcementsSent" with its record. Without "marchId"
// the march started last. Returns the ended march's id, or null when there is none.
function end(state, msg) {
  const list = marchesOf(state).list;
  const id = msg && msg.marchId !== undefined ? Number(msg.marchId) : [...list.keys()].pop();
  const march = list.get(id);
  if (!march) return null;
  list.delete(id);
  march.finishAt = Date.now();
  march.updatedAt = new Date(Date.now() + 1).toISOString();
  const body = report(march);
  setImmediate(() => {
    city.push(state, 'onRefreshMarch', body);
    city.push(state, 'onMap', { refreshMarch: body });
    if (march.type === 11) city.push(state, 'onReinforcementsSent', standingAt(march));
  });
  return id;
}

// Whom a reinforcement stands with, by grid position "x,y": the canned castles of the embassy
// route (lib/reinforcements.js) and the wonder of kingdom 1, held by Ragnhild as in the login
// data; any other place stands for an ally named after it.
const HOSTS = {
  '640,300': { player: 'Ragnhild', playerId: 2000000 },
  '649,311': { player: 'Osric', playerId: 2000137 },
  '768,512': { player: 'Ragnhild', playerId: 2000000 },
};

// The reinforcement record of a march that has reached its target, as the login data's
// "reinforcements"."activeMarches" hold them: kingdom-local coordinates, the real kingdom.
function standingAt(march) {
  const kingdom = Math.floor(march.yFinish / 1024) * 32 + Math.floor(march.xFinish / 512);
  const host = HOSTS[`${march.xFinish},${march.yFinish}`] ||
    { player: `Ally at ${march.xFinish},${march.yFinish}`, playerId: 2100000 + march.xFinish };
  return {
    allianceAcronym: 'WLF', player: host.player, k: kingdom, x: march.xFinish % 512,
    y: march.yFinish % 1024, playerId: host.playerId, troopCount: troopCount(march.troops),
  };
}

function troopCount(troops) {
  let total = 0;
  for (const tier of Object.values(troops || {}))
    for (const count of Object.values(tier || {})) total += Math.max(0, Number(count) || 0);
  return total;
}

// The next starts to (x, y) are refused with `text` as "msg".
function refuseTo(state, x, y, text) {
  marchesOf(state).refused.set(targetKey(x, y), text);
}

module.exports = { start, goHome, recall, speedUp, end, refuseTo, CASTLE };
