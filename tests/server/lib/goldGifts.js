'use strict';
// The friends' gold gifts of one client connection (lib/city.js), made from the canned player's
// "fbGoldReceived" and "fbGoldCollected" on first use, on the gifts' clock (the canned data's
// own now, 2027-01-15T09:30:00Z, reached when the server started, as lib/gifts.js):
//
// - getGoldSent {}: {"code": 200, "msg": {"goldSent": [{"receiverId", "timeLeft"}]}}, the friends
//   gifted less than a day ago with the seconds until they may be gifted again; at the start
//   the canned friend 10156000445566 with 43200 s left.
// - sendGold {"fbUsers": [ids as texts], "fbName": text}: {"code": 200, "msg": {}}, each
//   receiver cooling down for 86399 s; "fbUsers" not an array of texts or "fbName" not a text:
//   {"code": 500}.
// - collectGoldReceived {}: every gift not collected and less than a day old is collected:
//   {"code": 200, "msg": {"collectCount": n}}, then, with n > 0, "onRefreshGold" with the gold
//   raised by 10 for each. The connection's next login data lists the gifts as they are then.
// - city.testHandler.goldGifts {"gifts"?: [gift objects], "push"?: {"fbSenderId", "fbName"}}:
//   the gifts replace the connection's list (for its next login data); a push adds a fresh gift
//   of that sender (sent now) and is pushed as "onFbGoldReceived" {"fbSenderId", "fbName"}.

const data = require('./data');
const city = require('./city');

const ROUTES = ['city.facebookHandler.getGoldSent', 'city.facebookHandler.sendGold',
  'city.facebookHandler.collectGoldReceived'];
const DATA_NOW = Date.parse('2027-01-15T09:30:00.000Z');
const STARTED = Date.now();
const DAY_MS = 24 * 3600 * 1000;
const COOLDOWN_S = 86399;
const GOLD_PER_GIFT = 10;
const CANNED_SENT = [{ receiverId: '10156000445566', timeLeft: 43200 }];
const FAIL = { code: 500 };

function now() {
  return DATA_NOW + (Date.now() - STARTED);
}

function player() {
  return ((data.initGame || {}).msg || {}).player || {};
}

function of(state) {
  if (!state.goldGifts) {
    const p = player();
    const sent = new Map();
    for (const entry of CANNED_SENT)
      sent.set(entry.receiverId, now() + (entry.timeLeft - COOLDOWN_S) * 1000);
    state.goldGifts = {
      received: Array.isArray(p.fbGoldReceived) ? data.copy(p.fbGoldReceived) : [],
      collected: Number(p.fbGoldCollected) || 0,
      sent, // receiver id to the time of the last gift
    };
  }
  return state.goldGifts;
}

function collectable(gift) {
  const at = Date.parse(gift && gift.sentOn);
  return gift && gift.collected !== 'yes' && Number.isFinite(at) && at + DAY_MS > now();
}

function goldSent(state) {
  const gifts = of(state);
  const list = [];
  for (const [receiverId, at] of gifts.sent) {
    const left = COOLDOWN_S - Math.floor((now() - at) / 1000);
    if (left > 0) list.push({ receiverId, timeLeft: left });
  }
  return { code: 200, msg: { goldSent: list } };
}

function sendGold(state, msg) {
  const users = msg.fbUsers;
  if (!Array.isArray(users) || users.some((u) => typeof u !== 'string') ||
      typeof msg.fbName !== 'string')
    return FAIL;
  const gifts = of(state);
  for (const id of users) gifts.sent.set(id, now());
  return { code: 200, msg: {} };
}

function collect(state) {
  const gifts = of(state);
  let count = 0;
  for (const gift of gifts.received) {
    if (!collectable(gift)) continue;
    gift.collected = 'yes';
    count += 1;
  }
  gifts.collected += count;
  if (count > 0) {
    state.gold += GOLD_PER_GIFT * count;
    setImmediate(() => city.push(state, 'onRefreshGold', { gold: { amount: state.gold } }));
  }
  return { code: 200, msg: { collectCount: count } };
}

// The connection's gifts into its login data.
function intoInitGame(state, reply) {
  const p = ((reply || {}).msg || {}).player;
  if (!p) return;
  const gifts = of(state);
  p.fbGoldReceived = data.copy(gifts.received);
  p.fbGoldCollected = gifts.collected;
}

// The test route; false for a malformed request.
function drive(state, msg) {
  const gifts = of(state);
  if (msg.gifts !== undefined) {
    if (!Array.isArray(msg.gifts)) return false;
    gifts.received = data.copy(msg.gifts);
  }
  if (msg.push !== undefined) {
    const push = msg.push;
    if (!push || typeof push.fbSenderId !== 'string' || typeof push.fbName !== 'string') return false;
    gifts.received.push({ senderId: push.fbSenderId, timeLeft: 0,
      sentOn: new Date(now()).toISOString(), collected: 'no' });
    setImmediate(() => city.push(state, 'onFbGoldReceived',
      { fbSenderId: push.fbSenderId, fbName: push.fbName }));
  }
  return true;
}

module.exports = { ROUTES, goldSent, sendGold, collect, intoInitGame, drive };
