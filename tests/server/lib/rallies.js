'use strict';
// The rallies of one client connection, on its city state (lib/city.js): a started rally is
// announced as the server announces rallies, first the rally ("onRefreshRally", the player as
// owner) and then the player's own member entry ("onRefreshRallyMember"); a cancel ends the
// player's rally ("onRefreshRally" with "cancelled"). The player owns at most one rally, whose id
// is the player's id.

const city = require('./city');
const data = require('./data');

const MINUTES = [5, 15, 30, 60, 480];
const MAX_COORD = 16383;
const CAPACITY = 250000;

// The player as the login reply names them.
function player() {
  return (((data.entry || {}).default || {}).msg || {}).user || {};
}

const isCoord = (n) => Number.isInteger(n) && n >= 0 && n <= MAX_COORD;

function troopCount(troops) {
  let total = 0;
  if (troops && typeof troops === 'object') {
    for (const tier of Object.values(troops)) {
      if (!tier || typeof tier !== 'object') continue;
      for (const count of Object.values(tier)) if (Number.isSafeInteger(count) && count > 0) total += count;
    }
  }
  return total;
}

// Request: {"minutes", "troops", "x", "y", "usedAutoSelect", "useHero"?}. Minutes outside
// MINUTES or a target off the map: {"code": 500}; otherwise {"code": 200, "msg": {}}, then the
// rally and the player's member entry.
function start(state, msg) {
  const minutes = Number(msg.minutes);
  const x = Number(msg.x);
  const y = Number(msg.y);
  if (!MINUTES.includes(minutes) || !isCoord(x) || !isCoord(y)) return { code: 500 };
  const user = player();
  const troops = msg.troops && typeof msg.troops === 'object' ? msg.troops : {};
  const rally = {
    troopsRallied: troopCount(troops), troopsCapacity: CAPACITY, minutes, waitingFor: 0,
    startAt: new Date(Date.now() + minutes * 60000).toISOString(),
    owner: {
      id: user.id, name: user.name, allianceId: user.allianceId,
      allianceAcronym: user.allianceAcronym, x: user.x, y: user.y, k: user.k,
    },
    target: {
      item: { type: 'Player', id: 0, name: `Target ${x},${y}` },
      coordinates2D: { x, y },
    },
  };
  if (msg.useHero !== undefined) rally.hero = 1;
  const member = {
    rallyId: user.id,
    member: { player: { id: user.id, name: user.name, x: user.x, y: user.y }, troops },
  };
  state.rally = { id: user.id };
  setImmediate(() => {
    city.push(state, 'onRefreshRally', rally);
    city.push(state, 'onRefreshRallyMember', member);
  });
  return { code: 200, msg: {} };
}

// Request: {}. Reply {"code": 200, "msg": {}}, then "onRefreshRally" {"cancelled", "owner":
// {"id"}} for the player's rally.
function cancel(state) {
  const id = player().id;
  state.rally = null;
  setImmediate(() => city.push(state, 'onRefreshRally', { cancelled: true, owner: { id } }));
  return { code: 200, msg: {} };
}

module.exports = { start, cancel };
