'use strict';
// Redeem codes: a code the table below knows gives its gold and items to the connection (gold
// into its gold, items into its inventory), answers {"code": 200, "msg": {"gold", "items"?}} and
// then pushes "onRefreshGold" {"gold": {"amount"}} and, when it gave items, "onRefreshItems"
// {"items": {id: count}}. Codes are compared as sent (the client upper-cases them); any other
// code, or none, gets {"code": 500}. Each code may be redeemed any number of times.

const city = require('../../../../lib/city');

const CODES = {
  WELCOME2027: { gold: 250, items: [{ id: '1000', amount: 2 }, { id: '1200', amount: 1 }] },
  GOLDONLY: { gold: 40 },
};

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"code": text}.
Handler.prototype.validate = function (msg, session, next) {
  const state = city.of(this.app, session);
  const route = 'city.couponsHandler.validate';
  city.reply(state, route, msg, next, () => {
    const code = typeof msg.code === 'string' ? msg.code : '';
    if (!Object.prototype.hasOwnProperty.call(CODES, code)) return { code: 500 };
    const prize = CODES[code];
    state.gold += prize.gold;
    const items = {};
    for (const item of prize.items || []) {
      const owned = Number(state.items[item.id]);
      state.items[item.id] = (Number.isSafeInteger(owned) && owned > 0 ? owned : 0) + item.amount;
      items[item.id] = state.items[item.id];
    }
    setImmediate(() => {
      city.push(state, 'onRefreshGold', { gold: { amount: state.gold } });
      if (prize.items) city.push(state, 'onRefreshItems', { items });
    });
    return { code: 200, msg: JSON.parse(JSON.stringify(prize)) };
  });
};
