'use strict';
// The hero's equipment and supplies of one client connection, on its city state (lib/city.js),
// made on first use from the canned player: the owned pieces ("equipment"), the supply stacks
// ("supplies"), the two running upgrades ("upgradeEquipmentTimer", "upgradeSupplyTimer") and the
// connection's silver (SILVER). One hero upgrade at a time, equipment or supplies. An upgrade
// costs the configured copies (pieces of the level below) and silver of the level it reaches and
// takes its "time" in seconds (at most a day); when they have passed the finish is pushed with the
// piece's (stack's) new count.

const data = require('./data');
const city = require('./city');

const SILVER = 100000000;
const MAX_TIMER_SECONDS = 86400;
const FAIL = { code: 500 };

const int = (value) => {
  const n = Number(value);
  return Number.isInteger(n) ? n : NaN;
};
const nowSeconds = () => Math.floor(Date.now() / 1000);

function player() {
  return ((data.initGame || {}).msg || {}).player || {};
}

function equipmentRow(id) {
  for (const group of Object.values((data.config || {}).heroEquipment || {}))
    for (const row of Object.values(group || {})) if (row && Number(row.id) === id) return row;
  return undefined;
}

function supplyKind(id) {
  return ((data.config || {}).supplies || {})[String(id)];
}

const levelRow = (row, level) => ((row && row.levels) || {})[String(level)];

// The connection's hero, made on first use.
function heroOf(state) {
  if (state.hero) return state.hero;
  const p = data.copy(player());
  const hero = {
    equipment: (Array.isArray(p.equipment) ? p.equipment : []).map((e) => ({
      id: int(e.id), level: int(e.level) || 1, items: int(e.items) || 0, equipped: e.equipped === true,
      slot: e.slot === undefined ? 1 : int(e.slot),
    })),
    supplies: (Array.isArray(p.supplies) ? p.supplies : []).map((s) => ({
      id: int(s.id), level: int(s.level) || 1, amount: int(s.amount) || 0,
      slot: s.slot === undefined ? 0 : int(s.slot), finishAt: s.finishAt === undefined ? -1 : int(s.finishAt),
    })),
    silver: SILVER,
    timer: null, // the running upgrade: {kind, id, level, realTime, finishAt, helps..., timeout}
  };
  state.hero = hero;
  state.onDrop = () => { if (hero.timer) clearTimeout(hero.timer.timeout); };
  for (const [kind, object] of [['equipment', p.upgradeEquipmentTimer], ['supply', p.upgradeSupplyTimer]]) {
    if (!object || !object.details || hero.timer) continue;
    start(state, kind, int(object.details.id), int(object.details.level), Number(object.time_left) || 0,
      object);
  }
  return hero;
}

function start(state, kind, id, level, seconds, helps) {
  const hero = state.hero;
  const left = Math.max(0, Math.min(MAX_TIMER_SECONDS, Math.floor(seconds)));
  hero.timer = {
    kind, id, level, realTime: Number((helps || {}).real_time) || left, finishAt: Date.now() + left * 1000,
    helps_requested: Number((helps || {}).helps_requested) || 0,
    helps_received: Number((helps || {}).helps_received) || 0,
  };
  hero.timer.timeout = setTimeout(() => finish(state), left * 1000);
  return hero.timer;
}

// The running upgrade as the client reads it.
function timerObject(timer) {
  return {
    time_left: Math.max(0, Math.ceil((timer.finishAt - Date.now()) / 1000)), real_time: timer.realTime,
    details: { id: timer.id, level: timer.level }, helps_requested: timer.helps_requested,
    helps_received: timer.helps_received,
  };
}

const pieceObject = (piece) => ({ id: piece.id, level: piece.level, items: piece.items,
  equipped: piece.equipped, slotId: piece.slot });

function freshStack(hero, id, level) {
  return hero.supplies.find((s) => s.id === id && s.level === level && s.slot === 0 && s.finishAt === -1);
}

// Ends the running upgrade: the finish, then the piece's (stack's) new count.
function finish(state) {
  const hero = heroOf(state);
  const timer = hero.timer;
  if (!timer) return false;
  clearTimeout(timer.timeout);
  hero.timer = null;
  if (timer.kind === 'equipment') {
    const piece = hero.equipment.find((e) => e.id === timer.id);
    if (piece) piece.level = timer.level;
    city.push(state, 'onFinishEquipmentTimer', {});
    if (piece) city.push(state, 'onRefreshEquipment', pieceObject(piece));
  } else {
    let stack = freshStack(hero, timer.id, timer.level);
    if (!stack) {
      stack = { id: timer.id, level: timer.level, amount: 0, slot: 0, finishAt: -1 };
      hero.supplies.push(stack);
    }
    stack.amount += 1;
    city.push(state, 'onFinishSupplyTimer', {});
    city.push(state, 'onRefreshSupply', { id: stack.id, level: stack.level, amount: stack.amount });
  }
  return true;
}

// Moves the running upgrade to `seconds` from now and pushes its refresh.
function refresh(state, seconds) {
  const hero = heroOf(state);
  const timer = hero.timer;
  if (!timer) return false;
  clearTimeout(timer.timeout);
  const left = Math.max(0, Math.min(MAX_TIMER_SECONDS, Math.floor(Number(seconds) || 0)));
  timer.finishAt = Date.now() + left * 1000;
  timer.timeout = setTimeout(() => finish(state), left * 1000);
  const body = timerObject(timer);
  delete body.details;
  city.push(state, timer.kind === 'equipment' ? 'onRefreshEquipmentTimer' : 'onRefreshSupplyTimer', body);
  return true;
}

function upgradeEquipment(state, msg) {
  const hero = heroOf(state);
  const id = int(msg.equipmentId);
  const piece = hero.equipment.find((e) => e.id === id);
  const row = equipmentRow(id);
  if (!piece || !row || hero.timer || piece.level >= int(row.maxLevel)) return FAIL;
  const next = levelRow(row, piece.level + 1) || {};
  const copies = Number(next.requirements) || 0;
  const silver = Number(next.silver) || 0;
  if (piece.items < copies || hero.silver < silver) return FAIL;
  piece.items -= copies;
  hero.silver -= silver;
  const timer = start(state, 'equipment', id, piece.level + 1, Number(next.time) || 0, { helps_requested: 0 });
  return { code: 200, msg: { upgradeEquipmentTimer: timerObject(timer) } };
}

function equip(state, msg) {
  const hero = heroOf(state);
  const piece = hero.equipment.find((e) => e.id === int(msg.equipmentId));
  const slot = int(msg.slot);
  const row = piece && equipmentRow(piece.id);
  if (!row || (slot !== 1 && slot !== 2)) return FAIL;
  for (const other of hero.equipment) {
    const otherRow = equipmentRow(other.id);
    if (otherRow && otherRow.type === row.type && other.slot === slot) other.equipped = false;
  }
  piece.slot = slot;
  piece.equipped = true;
  return { code: 200, msg: {} };
}

function unequip(state, msg) {
  const piece = heroOf(state).equipment.find((e) => e.id === int(msg.equipmentId));
  if (!piece || !piece.equipped) return FAIL;
  piece.equipped = false;
  return { code: 200, msg: {} };
}

// A fresh piece on the slot (the started stack of that kind and level when there is no fresh
// one); a piece of another kind or level there goes back, started; one of the same kind and
// level is topped up with the new piece's time.
function equipSupply(state, msg) {
  const hero = heroOf(state);
  const id = int(msg.id);
  const level = int(msg.level);
  const slot = int(msg.slot);
  const kindRow = levelRow(supplyKind(id), level);
  if (!kindRow || (slot !== 1 && slot !== 2)) return FAIL;
  const seconds = Number(kindRow.duration) || 0;
  const now = nowSeconds();
  const fresh = freshStack(hero, id, level);
  const started = hero.supplies.find((s) => s.id === id && s.level === level && s.slot === 0 &&
    s.finishAt > now);
  const current = hero.supplies.find((s) => s.slot === slot);
  if (!fresh && !started) return FAIL;
  const take = () => {
    fresh.amount -= 1;
    if (fresh.amount < 1) hero.supplies.splice(hero.supplies.indexOf(fresh), 1);
  };
  if (current && current.id === id && current.level === level) {
    if (!fresh) return FAIL;
    take();
    current.finishAt = Math.max(current.finishAt, now) + seconds;
    return { code: 200, msg: { finishAt: current.finishAt } };
  }
  if (current) current.slot = 0;
  if (fresh) {
    take();
    const active = { id, level, amount: 1, slot, finishAt: now + seconds };
    hero.supplies.push(active);
    return { code: 200, msg: { finishAt: active.finishAt } };
  }
  started.slot = slot;
  return { code: 200, msg: { finishAt: started.finishAt } };
}

function unequipSupply(state, msg) {
  const current = heroOf(state).supplies.find((s) => s.slot === int(msg.slot));
  if (!current) return FAIL;
  current.slot = 0;
  return { code: 200, msg: {} };
}

// "level" is the level to reach.
function upgradeSupply(state, msg) {
  const hero = heroOf(state);
  const id = int(msg.id);
  const level = int(msg.level);
  const kind = supplyKind(id);
  const next = levelRow(kind, level);
  if (!next || level < 2 || level > int(kind.maxLevel) || hero.timer) return FAIL;
  const below = freshStack(hero, id, level - 1);
  const pieces = Number(next.requirements) || 0;
  const silver = Number(next.silver) || 0;
  if (!below || below.amount < pieces || hero.silver < silver) return FAIL;
  below.amount -= pieces;
  if (below.amount < 1) hero.supplies.splice(hero.supplies.indexOf(below), 1);
  hero.silver -= silver;
  const timer = start(state, 'supply', id, level, Number(next.time) || 0, { helps_requested: 0 });
  return { code: 200, msg: { upgradeSupplyTimer: timerObject(timer) } };
}

module.exports = {
  heroOf, finish, refresh, upgradeEquipment, equip, unequip, equipSupply, unequipSupply, upgradeSupply,
};
