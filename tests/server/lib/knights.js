'use strict';
// The knight hire of one client connection, on its city state (lib/city.js): the canned
// player's hired knight, the configured knights and the connection's gold. One knight at a time;
// a hire costs the knight's price and lasts its "duration" minutes.

const data = require('./data');
const city = require('./city');

function configured(id) {
  const knights = ((data.config || {}).knights) || {};
  return knights[String(id)];
}

function cannedGold() {
  const p = ((data.initGame || {}).msg || {}).player || {};
  return p.gold && Number.isSafeInteger(Number(p.gold.amount)) ? Number(p.gold.amount) : 0;
}

// The connection's hire, made on first use from the canned player's "knights".
function hireOf(state) {
  if (state.knight !== undefined) return state.knight;
  const p = ((data.initGame || {}).msg || {}).player || {};
  const hired = Array.isArray(p.knights) ? p.knights[0] : undefined;
  state.knight = hired ? { id: Number(hired.id), finishAt: Date.parse(hired.finishAt) } : null;
  return state.knight;
}

function gold(state) {
  if (typeof state.gold !== 'number') state.gold = cannedGold();
  return state.gold;
}

// {"code": 200} and the knight and gold pushes, or {"code": 500} for an unknown knight, while a
// hire runs or when the gold is short.
function hire(state, knightId) {
  const knight = configured(knightId);
  const running = hireOf(state);
  const cost = knight ? Number(knight.cost) || 0 : 0;
  if (!knight || (running && running.finishAt > Date.now()) || gold(state) < cost) {
    return { code: 500 };
  }
  state.gold -= cost;
  const minutes = Number(knight.duration) || 0;
  state.knight = { id: Number(knightId), finishAt: Date.now() + minutes * 60000 };
  setImmediate(() => {
    city.push(state, 'onRefreshGold', { gold: { amount: state.gold } });
    city.push(state, 'onRefreshKnight', {
      knight: { id: state.knight.id, finishAt: new Date(state.knight.finishAt).toISOString() },
    });
  });
  return { code: 200, msg: {} };
}

// Ends the running hire: {"knight": {"id"}} pushed on "onRemoveKnight" (the id 0 without one).
function dismiss(state) {
  const running = hireOf(state);
  state.knight = null;
  city.push(state, 'onRemoveKnight', { knight: { id: running ? running.id : 0 } });
}

module.exports = { hire, dismiss };
