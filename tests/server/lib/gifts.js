'use strict';
// The alliance gifts of one client connection (lib/city.js), made from the canned player's
// "allianceGifts" and "allianceGiftLevel" on first use: opening a gift (alone or all at once)
// gives its reward and raises the alliance's gift level by the kind's points, pushed as
// "onRefreshAllianceGiftLevel" after the reply; opened and expired gifts can be cleared. A gift
// counts as expired when its status says so or its date has passed on the gifts' clock, which
// starts at the canned data's own now (data/generate.py) when the server starts, so the canned
// dates mean the same whatever day the tests run. The server does not ask about VIP: the client
// decides who may open all at once.

const data = require('./data');
const city = require('./city');

const ROUTES = ['city.allianceHandler.collectGift', 'city.allianceHandler.collectAllGifts',
  'city.allianceHandler.clearGift', 'city.allianceHandler.clearExpiredGifts'];
const PUSH_ROUTES = ['onRefreshAllianceGift', 'onRefreshAllianceGiftLevel'];
// The canned data's now (generate.py's DEFAULT_NOW), reached when the server started.
const DATA_NOW = Date.parse('2027-01-15T09:30:00.000Z');
const STARTED = Date.now();
// A gift of the alliance event's gold prize.
const GOLD_PRIZE = 100;
// The item a gift may give (a one-hour speed-up of the canned catalogue).
const REWARD_ITEM = '3005';

function player() {
  return ((data.initGame || {}).msg || {}).player || {};
}

function kindOf(type) {
  return ((data.config || {}).allianceGifts || {})[String(type)] || {};
}

function giftsOf(state) {
  if (!state.gifts) {
    const p = player();
    const level = p.allianceGiftLevel || {};
    state.gifts = {
      held: Array.isArray(p.allianceGifts) ? data.copy(p.allianceGifts) : [],
      level: Number(level.level) || 0,
      points: Number(level.points) || 0,
      pointsRequired: Number(level.pointsRequired) || 0,
    };
  }
  return state.gifts;
}

function expired(gift) {
  const at = Date.parse(gift.expireAt);
  const now = DATA_NOW + (Date.now() - STARTED);
  return gift.status === 'expired' || (gift.status === 'available' && at < now);
}

// What opening the gift gives: the event's gold as it is, else by the gift's id an item, alliance
// points or gold.
function rewardOf(gift) {
  if (Number(gift.giftType) === GOLD_PRIZE) return gift.reward || { gold: 0 };
  switch (Number(gift.id) % 3) {
    case 0: return { itemId: REWARD_ITEM };
    case 1: return { loyaltyPoints: 2 * (Number(kindOf(gift.giftType).points) || 0) };
    default: return { gold: 25 };
  }
}

function open(held, gift) {
  gift.status = 'collected';
  gift.reward = rewardOf(gift);
  held.points += Number(kindOf(gift.giftType).points) || 0;
  while (held.pointsRequired > 0 && held.points >= held.pointsRequired) {
    held.points -= held.pointsRequired;
    held.level += 1;
    held.pointsRequired = Math.round(held.pointsRequired * 1.25);
  }
  return data.copy(gift);
}

function pushLevel(state, held) {
  setImmediate(() => city.push(state, 'onRefreshAllianceGiftLevel',
    { level: held.level, points: held.points, pointsRequired: held.pointsRequired }));
}

function find(held, msg) {
  const id = Number(msg.id);
  return held.held.find((g) => Number(g.id) === id && String(id) === String(msg.id));
}

// {"id"}: an unopened gift that has not expired -> {"code": 200, "msg": the opened gift}.
function collectGift(state, msg) {
  const held = giftsOf(state);
  const gift = find(held, msg);
  if (!gift || gift.status !== 'available' || expired(gift)) return { code: 500 };
  const opened = open(held, gift);
  pushLevel(state, held);
  return { code: 200, msg: opened };
}

// {} -> {"code": 200, "msg": {"collectedGifts": every unopened gift that has not expired, opened}}.
function collectAllGifts(state) {
  const held = giftsOf(state);
  const collectedGifts = held.held.filter((g) => g.status === 'available' && !expired(g))
    .map((g) => open(held, g));
  if (collectedGifts.length > 0) pushLevel(state, held);
  return { code: 200, msg: { collectedGifts } };
}

// {"id"}: an opened or expired gift leaves -> {"code": 200, "msg": {}}.
function clearGift(state, msg) {
  const held = giftsOf(state);
  const gift = find(held, msg);
  if (!gift || (gift.status === 'available' && !expired(gift))) return { code: 500 };
  held.held = held.held.filter((g) => g !== gift);
  return { code: 200, msg: {} };
}

// {}: every opened and expired gift leaves -> {"code": 200, "msg": {}}.
function clearExpiredGifts(state) {
  const held = giftsOf(state);
  held.held = held.held.filter((g) => g.status === 'available' && !expired(g));
  return { code: 200, msg: {} };
}

const ANSWERS = {
  'city.allianceHandler.collectGift': collectGift,
  'city.allianceHandler.collectAllGifts': collectAllGifts,
  'city.allianceHandler.clearGift': clearGift,
  'city.allianceHandler.clearExpiredGifts': clearExpiredGifts,
};

function answer(state, route, msg) {
  return ANSWERS[route](state, msg || {});
}

// A pushed gift is held too, so that it can be opened and cleared afterwards.
function pushed(state, route, message) {
  if (route !== 'onRefreshAllianceGift' || !message || typeof message !== 'object') return;
  giftsOf(state).held.push(data.copy(message));
}

module.exports = { ROUTES, PUSH_ROUTES, answer, pushed };
