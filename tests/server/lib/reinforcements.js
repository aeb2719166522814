'use strict';
// The reinforcements of one client connection, on its city state (lib/city.js): the embassies of
// the alliance members' castles the player may reinforce, and the reinforcements the player has
// standing (the login's "reinforcements"."activeMarches"), which a recall ends as the server ends
// them: "onRefreshReinforcementsSent" with "troopCount" 0.

const city = require('./city');
const data = require('./data');

// The canned target embassies by grid position "x,y": Ragnhild's castle holds 12,000 of 20,000,
// Osric's has no embassy (level 0), the wonder of kingdom 1 holds 9,000 of 50,000. Any other
// place is unknown.
const EMBASSIES = {
  '640,300': { level: 3, troopCapacity: 20000, reinforcements: { received: { 1: { 1: 12000 } }, sent: {} },
    totalReinforcements: { received: 12000, sent: 0 } },
  '649,311': { level: 0, troopCapacity: 0, reinforcements: { received: {}, sent: {} },
    totalReinforcements: { received: 0, sent: 0 } },
  // The wonder of kingdom 1 (its centre), which the player's alliance holds: 9,000 of 50,000.
  '768,512': { level: 1, troopCapacity: 50000,
    reinforcements: { received: { 1: { 1: 5000, 3: 2500 }, 3: { 2: 1500 } }, sent: {} },
    totalReinforcements: { received: 9000, sent: 0 } },
};
const WONDER_X = 256;
const WONDER_Y = 512;

function standing(state) {
  if (!state.reinforcementsSent) {
    const player = ((data.initGame || {}).msg || {}).player || {};
    const sent = ((player.reinforcements || {}).activeMarches) || [];
    state.reinforcementsSent = Array.isArray(sent) ? data.copy(sent) : [];
  }
  return state.reinforcementsSent;
}

// Request: {"x", "y"}. A canned castle: {"code": 200, "msg": its embassy}; else {"code": 500}.
function targetEmbassy(msg) {
  const embassy = EMBASSIES[`${Number(msg.x)},${Number(msg.y)}`];
  return embassy ? { code: 200, msg: data.copy(embassy) } : { code: 500 };
}

// Request: {"playerId"} or {"kingdomId"} (the wonder's reinforcement in that real kingdom). A
// standing one: {"code": 200, "msg": {}}, then its "onRefreshReinforcementsSent" with
// "troopCount" 0; else {"code": 500}.
function recall(state, msg) {
  const list = standing(state);
  const onWonder = (r) => Number(r.x) === WONDER_X && Number(r.y) === WONDER_Y;
  const index = msg.playerId !== undefined
    ? list.findIndex((r) => !onWonder(r) && Number(r.playerId) === Number(msg.playerId))
    : list.findIndex((r) => onWonder(r) && Number(r.k) === Number(msg.kingdomId));
  if (index < 0) return { code: 500 };
  const [recalled] = list.splice(index, 1);
  setImmediate(() => city.push(state, 'onRefreshReinforcementsSent',
    Object.assign(recalled, { troopCount: 0 })));
  return { code: 200, msg: {} };
}

module.exports = { targetEmbassy, recall };
