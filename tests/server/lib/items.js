'use strict';
// The inventory and gold of one client connection (lib/city.js keeps them with its city, from
// the canned login data's "items" and "gold") and the item routes on them: a use of owned items
// or of bought ones ("spendGold"), a store purchase, and the use of several owned and bought items
// at once. Prices are the configuration's "storeItems"; an id the configuration's "gameItems"
// lacks, a count that is not a positive whole number, an item not owned often enough or gold that
// falls short is refused with {"code": 500} and changes nothing. An accepted request answers
// {"code": 200, "msg": {}}, then pushes "onRefreshGold" {"gold": {"amount"}} when gold was spent
// and "onRefreshItems" {"items": {id: count}} with the new counts; a chest's use pushes its
// contents, added to the inventory, in a second "onRefreshItems"; the use of several items pushes
// "onRefreshResources" last with the resources its resource items raised (each connection's
// resources start at 0 and only grow here); a hero chest's reply names what
// it gave ("chestEquipment" or "supplies" [{"id", "amount"}]). A speed-up used on a running
// construction ("speedUpType" "upgrade" or "upgrade2") or research ("research") pushes the
// shortened timer after the items. A skill-reset item's use pushes the hero with its tree cleared
// (lib/skills.js).

const data = require('./data');
const city = require('./city');
const research = require('./research');
const skills = require('./skills');
const help = require('./help');

const FAIL = { code: 500 };
const MAX_COUNT = 1000000;

function catalogue() {
  return ((data.config || {}).gameItems) || {};
}

function priceOf(id) {
  const price = Number(((data.config || {}).storeItems || {})[id]);
  return Number.isSafeInteger(price) && price > 0 ? price : 0;
}

function ownedOf(state, id) {
  const count = Number(state.items[id]);
  return Number.isSafeInteger(count) && count > 0 ? count : 0;
}

function isCount(value) {
  return Number.isSafeInteger(value) && value >= 1 && value <= MAX_COUNT;
}

// The counts of `ids` as the items push carries them.
function counts(state, ids) {
  const items = {};
  for (const id of ids) items[id] = ownedOf(state, id);
  return { items };
}

// The pushes of an accepted request, after its reply; `after` runs last (a timer's refresh).
function pushLater(state, goldSpent, ids, contents, after) {
  setImmediate(() => {
    if (goldSpent) city.push(state, 'onRefreshGold', { gold: { amount: state.gold } });
    city.push(state, 'onRefreshItems', counts(state, ids));
    if (contents && contents.length) city.push(state, 'onRefreshItems', counts(state, contents));
    if (after) after();
  });
}

// The builder slot a speed-up type names ("upgrade" 1, "upgrade2" 2) while it runs; else 0.
function slotOf(state, speedUpType) {
  const slot = speedUpType === 'upgrade' ? 1 : speedUpType === 'upgrade2' ? 2 : 0;
  return slot && state.slots[slot] ? slot : 0;
}

// Takes `seconds` off the slot's construction: its refresh pushed, or its finish once it ran out.
function shorten(state, slot, seconds) {
  const timer = state.slots[slot];
  if (!timer) return;
  const left = Math.ceil((timer.finishAt - Date.now()) / 1000) - seconds;
  if (left <= 0) city.finish(state, slot);
  else city.refresh(state, slot, left);
}

// The running timer a speed-up type names ("upgrade" and "upgrade2" the builder slots,
// "research" the research): its seconds left and how to take seconds off it; null when none runs.
function targetOf(state, speedUpType) {
  if (speedUpType === 'research') {
    const left = research.timeLeft(state);
    return left === null ? null : { left, cut: (seconds) => research.shorten(state, seconds) };
  }
  const slot = slotOf(state, speedUpType);
  if (!slot) return null;
  const left = Math.max(0, Math.ceil((state.slots[slot].finishAt - Date.now()) / 1000));
  return { left, cut: (seconds) => shorten(state, slot, seconds) };
}

// What a hero chest gave: the first pieces (or supplies) of the catalogue, `count` of them.
function heroChest(record, count) {
  const config = data.config || {};
  if (record.category === 'equipmentChest') {
    const set = Object.values(config.heroEquipment || {})[0] || {};
    const piece = Object.values(set)[0];
    return piece ? { chestEquipment: [{ id: piece.id, amount: count }] } : { chestEquipment: [] };
  }
  if (record.category === 'suppliesChest') {
    const supply = Object.values(config.supplies || {})[0];
    return supply ? { supplies: [{ id: supply.id, amount: count }] } : { supplies: [] };
  }
  return {};
}

// A chest's contents, `amount` times, into the inventory; the ids it added.
function openChest(state, record, amount) {
  const added = [];
  if (!Array.isArray(record.gameItems)) return added;
  for (const entry of record.gameItems) {
    if (!entry || typeof entry !== 'object' || !(String(entry.id) in catalogue())) continue;
    const each = Number(entry.amount);
    if (!isCount(each)) continue;
    const id = String(entry.id);
    state.items[id] = ownedOf(state, id) + each * amount;
    if (!added.includes(id)) added.push(id);
  }
  return added;
}

// Request: {"id", "amount"?, "spendGold"?, and a variant's keys: "speedUpType", "marchId",
// "name", "destination", "slot"}; "amount" 1 when absent (the teleport, recall and preset
// variants send none).
function use(state, msg) {
  const id = String(msg.id);
  const record = catalogue()[id];
  const amount = msg.amount === undefined ? 1 : Number(msg.amount);
  if (!record || !isCount(amount)) return { reply: FAIL };
  if (msg.spendGold === true) {
    const total = priceOf(id) * amount;
    if (total === 0 || total > state.gold) return { reply: FAIL };
    state.gold -= total;
  } else {
    const owned = ownedOf(state, id);
    if (owned < amount) return { reply: FAIL };
    state.items[id] = owned - amount;
  }
  const contents = openChest(state, record, amount);
  const target = record.category === 'speedUp' ? targetOf(state, msg.speedUpType) : null;
  const seconds = (Number(record.seconds) || 0) * amount;
  pushLater(state, msg.spendGold === true, [id], contents,
    target ? () => target.cut(seconds) : undefined);
  if (record.category === 'resetHeroSkills') skills.reset(state);
  const pieces = (Number(record.amount) || 1) * amount;
  return { reply: { code: 200, msg: heroChest(record, pieces) } };
}

// Request: {"speedUpType"}. A watched video's cut of that timer: the configuration's "videoAds"
// share of the time left within its "min" and "max"; {"code": 200, "msg": {}}, then the
// construction's refresh (or finish). A type that names no running timer is answered 200 too.
function rewardVideo(state, msg) {
  const ads = (data.config || {}).videoAds || {};
  const target = targetOf(state, msg.speedUpType);
  if (target) {
    const { left } = target;
    const share = Math.floor((Number(ads.speedUpPercent) || 0) * left);
    const cut = Math.min(left, Math.max(Math.min(share, Number(ads.max) || 0), Number(ads.min) || 0));
    setImmediate(() => target.cut(cut));
  }
  return { reply: { code: 200, msg: {} } };
}

// Request: {"id", "amount"}.
function purchase(state, msg) {
  if (msg.store === 'alliance') return purchaseForPoints(state, msg);
  const id = String(msg.id);
  const amount = Number(msg.amount);
  const total = priceOf(id) * amount;
  if (!(id in catalogue()) || !isCount(amount) || total === 0 || total > state.gold)
    return { reply: FAIL };
  state.gold -= total;
  state.items[id] = ownedOf(state, id) + amount;
  pushLater(state, true, [id]);
  return { reply: { code: 200, msg: {} } };
}

// The alliance store: "amount" a decimal text, the price the configuration's "allianceStoreItems",
// paid with the connection's alliance points (lib/help.js); then "onRefreshAlliancePoints" and
// "onRefreshItems".
function purchaseForPoints(state, msg) {
  const id = String(msg.id);
  const amount = typeof msg.amount === 'string' && /^\d+$/.test(msg.amount) ? Number(msg.amount) : 0;
  const price = Number(((data.config || {}).allianceStoreItems || {})[id]);
  const held = help.points(state);
  const total = Number.isSafeInteger(price) && price > 0 ? price * amount : 0;
  if (!(id in catalogue()) || !isCount(amount) || total === 0 || total > held.total)
    return { reply: FAIL };
  held.total -= total;
  state.items[id] = ownedOf(state, id) + amount;
  setImmediate(() => {
    city.push(state, 'onRefreshAlliancePoints',
      { total: held.total, pointsFromHelping: held.pointsFromHelping });
    city.push(state, 'onRefreshItems', counts(state, [id]));
  });
  return { reply: { code: 200, msg: {} } };
}

// The entries of a "useItems" list as [id, amount]; null when one is not {"id", "amount"} of a
// catalogue item and a positive count.
function entries(list) {
  if (list === undefined) return [];
  if (!Array.isArray(list)) return null;
  const out = [];
  for (const entry of list) {
    if (!entry || typeof entry !== 'object') return null;
    const id = String(entry.id);
    const amount = Number(entry.amount);
    if (!(id in catalogue()) || !isCount(amount)) return null;
    out.push([id, amount]);
  }
  return out;
}

// Request: {"items"?: [{"id", "amount"}], "buyItems"?: [{"id", "amount"}]}, ids as numbers.
function useSeveral(state, msg) {
  const useList = entries(msg.items);
  const buyList = entries(msg.buyItems);
  if (!useList || !buyList || useList.length + buyList.length === 0) return { reply: FAIL };
  const using = new Map();
  for (const [id, amount] of useList) using.set(id, (using.get(id) || 0) + amount);
  for (const [id, amount] of using) if (ownedOf(state, id) < amount) return { reply: FAIL };
  let total = 0;
  for (const [id, amount] of buyList) {
    const price = priceOf(id);
    if (price === 0) return { reply: FAIL };
    total += price * amount;
  }
  if (total > state.gold) return { reply: FAIL };
  for (const [id, amount] of using) state.items[id] = ownedOf(state, id) - amount;
  state.gold -= total;
  const ids = [...new Set([...using.keys(), ...buyList.map(([id]) => id)])];
  const granted = grantResources(state, [...using, ...buyList]);
  pushLater(state, total > 0, ids, undefined,
    granted ? () => city.push(state, 'onRefreshResources', granted) : undefined);
  return { reply: { code: 200, msg: {} } };
}

// What the resource items among `entries` ([id, amount]) give, added to the connection's
// resources (0 at first); the resources push of the types they raised, null when none.
function grantResources(state, entries) {
  if (!state.resources) state.resources = {};
  const raised = new Set();
  for (const [id, amount] of entries) {
    const record = catalogue()[id];
    const type = Number(record.resourceType);
    const each = Number(record.quantity);
    if (record.category !== 'resources' || !(type >= 1 && type <= 5) || !isCount(each)) continue;
    state.resources[type] = (state.resources[type] || 0) + each * amount;
    raised.add(type);
  }
  if (raised.size === 0) return null;
  const message = {};
  for (const type of raised) {
    message[String(type)] = {
      type, amount: state.resources[type], updated_at: new Date().toISOString(), production: 0,
      productionBonus: 0, capacity: 1000000000, capacityBonus: 0, upkeep: 0,
      upkeepReductionBonus: 0,
    };
  }
  return message;
}

// The catalogue category of an item id; undefined for an unknown id.
function categoryOf(id) {
  const record = catalogue()[String(id)];
  return record ? record.category : undefined;
}

// The catalogue record of an item id; {} for an unknown id.
function recordOf(id) {
  return catalogue()[String(id)] || {};
}

// One unit of an owned item taken, and its new count pushed; nothing when none is owned.
function take(state, id) {
  const key = String(id);
  const owned = ownedOf(state, key);
  if (owned < 1) return;
  state.items[key] = owned - 1;
  pushLater(state, false, [key]);
}

module.exports = { use, purchase, useSeveral, rewardVideo, categoryOf, recordOf, take };
