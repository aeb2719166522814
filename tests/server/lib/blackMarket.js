'use strict';
// The black market and the secret gift of one client connection (on its city, lib/city.js):
// the day's offers (at first the canned post-init offers), redrawn from the configuration's
// black-market prices ("blackMarketStoreItems") in their order, four at a time; a redraw costs
// min(refreshes × step, maxCost) gold ("blackMarketStore"). The secret gift is the canned one
// (the login data's "secretGift"), collectable once its time is up; each collection adds the item
// and starts the next gift with the same item and time.

const data = require('./data');
const city = require('./city');

const FAIL = { code: 500 };
const POSITIONS = ['firstItem', 'secondItem', 'thirdItem', 'fourthItem'];

function config() {
  return data.config || {};
}

function pricesTable() {
  return config().blackMarketStoreItems || {};
}

function priceOf(id) {
  const price = Number(pricesTable()[id]);
  return Number.isSafeInteger(price) && price > 0 ? price : 0;
}

function cannedMarket() {
  return ((data.postInitGame || {}).msg || {}).blackMarket || {};
}

function cannedGift() {
  return (((data.initGame || {}).msg || {}).player || {}).secretGift || {};
}

// The connection's market and gift, made on first use.
function of(state) {
  if (!state.blackMarket) {
    const offers = {};
    const canned = cannedMarket();
    for (const position of Object.keys(canned)) if (POSITIONS.includes(position)) offers[position] = String(canned[position]);
    const refreshes = Math.max(0, Math.floor(Number(canned.refreshes) || 0));
    state.blackMarket = { refreshes, offers, draws: 0 };
  }
  if (!state.secretGift) {
    const gift = cannedGift();
    const seconds = Math.max(0, Math.floor(Number(gift.timeLeft) || 0));
    state.secretGift = { itemId: String(gift.itemId || ''), seconds, dueAt: Date.now() + seconds * 1000 };
  }
  return state;
}

// The market as the replies carry it: "refreshes", then the positions that hold an offer, in
// the order they were drawn.
function marketObject(state) {
  const market = { refreshes: state.blackMarket.refreshes };
  for (const position of Object.keys(state.blackMarket.offers)) market[position] = state.blackMarket.offers[position];
  return market;
}

function draw(state) {
  const ids = Object.keys(pricesTable());
  const offers = {};
  if (ids.length) {
    const market = state.blackMarket;
    market.draws += 1;
    POSITIONS.forEach((position, k) => { offers[position] = ids[(market.draws * POSITIONS.length + k) % ids.length]; });
  }
  state.blackMarket.offers = offers;
}

function redrawCost(state) {
  const store = config().blackMarketStore || {};
  const step = Math.max(0, Number(store.step) || 0);
  const maxCost = Math.max(0, Number(store.maxCost) || 0);
  return Math.min(state.blackMarket.refreshes * step, maxCost);
}

function pushGold(state) {
  city.push(state, 'onRefreshGold', { gold: { amount: state.gold } });
}

// Request: {}. The canned day's offers again, no redraw counted.
function init(state) {
  of(state);
  const offers = {};
  const canned = cannedMarket();
  for (const position of Object.keys(canned)) if (POSITIONS.includes(position)) offers[position] = String(canned[position]);
  state.blackMarket.offers = offers;
  state.blackMarket.refreshes = 0;
  return { code: 200, msg: { blackMarket: marketObject(state) } };
}

// Request: {"itemId", "price", "position"}: the offer at that position, at its price, within the
// gold. The offer leaves the market; the item and the gold are pushed.
function purchase(state, msg) {
  of(state);
  const position = String(msg.position);
  const id = state.blackMarket.offers[position];
  const price = priceOf(id);
  if (!POSITIONS.includes(position) || id === undefined || String(msg.itemId) !== id ||
      Number(msg.price) !== price || price === 0 || price > state.gold)
    return FAIL;
  state.gold -= price;
  const owned = Number(state.items[id]);
  state.items[id] = (Number.isSafeInteger(owned) && owned > 0 ? owned : 0) + 1;
  delete state.blackMarket.offers[position];
  setImmediate(() => {
    pushGold(state);
    city.push(state, 'onRefreshItems', { items: { [id]: state.items[id] } });
  });
  return { code: 200, msg: { blackMarket: marketObject(state) } };
}

// Request: {"count"}: the redraws done so far, as the client holds them; the redraw's cost within
// the gold.
function refresh(state, msg) {
  of(state);
  const cost = redrawCost(state);
  if (Number(msg.count) !== state.blackMarket.refreshes || cost > state.gold) return FAIL;
  state.gold -= cost;
  state.blackMarket.refreshes += 1;
  draw(state);
  if (cost > 0) setImmediate(() => pushGold(state));
  return { code: 200, msg: { blackMarket: marketObject(state) } };
}

// Request: {}: the gift once its time is up, then the next one.
function collectSecretGift(state) {
  of(state);
  const gift = state.secretGift;
  if (!gift.itemId || Date.now() < gift.dueAt) return FAIL;
  const owned = Number(state.items[gift.itemId]);
  state.items[gift.itemId] = (Number.isSafeInteger(owned) && owned > 0 ? owned : 0) + 1;
  gift.dueAt = Date.now() + gift.seconds * 1000;
  const id = gift.itemId;
  setImmediate(() => city.push(state, 'onRefreshItems', { items: { [id]: state.items[id] } }));
  return { code: 200, msg: { secretGift: { itemId: gift.itemId, timeLeft: gift.seconds } } };
}

// The gift's time ends now (city.testHandler.secretGiftDue).
function giftDue(state) {
  of(state).secretGift.dueAt = Date.now();
}

module.exports = { init, purchase, refresh, collectSecretGift, giftDue };
