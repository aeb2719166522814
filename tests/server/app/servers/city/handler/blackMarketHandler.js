'use strict';
// The black market of the client's connection (lib/blackMarket.js). A test may script the next
// reply of a route (city.testHandler.scriptReply).

const city = require('../../../../lib/city');
const blackMarket = require('../../../../lib/blackMarket');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

function reply(app, session, route, msg, next, answer) {
  const state = city.of(app, session);
  city.reply(state, route, msg, next, () => answer(state));
}

// Request: {}. Reply: {"code": 200, "msg": {"blackMarket": {"refreshes": 0, "firstItem", ...}}},
// the offers of data/postInitGame.json.
Handler.prototype.init = function (msg, session, next) {
  reply(this.app, session, 'city.blackMarketHandler.init', msg, next, (state) => blackMarket.init(state));
};

// Request: {"itemId", "price", "position"}. Reply: {"code": 200, "msg": {"blackMarket"}} without
// the bought offer, then "onRefreshGold" and "onRefreshItems"; an offer not held at that
// position or price, or gold short of it: {"code": 500}.
Handler.prototype.purchaseItem = function (msg, session, next) {
  reply(this.app, session, 'city.blackMarketHandler.purchaseItem', msg, next,
    (state) => blackMarket.purchase(state, msg));
};

// Request: {"count"}. Reply: {"code": 200, "msg": {"blackMarket"}} with four new offers and the
// count raised, then "onRefreshGold" when the redraw cost gold; a count that is not the held one
// or gold short of the cost: {"code": 500}.
Handler.prototype.refresh = function (msg, session, next) {
  reply(this.app, session, 'city.blackMarketHandler.refresh', msg, next,
    (state) => blackMarket.refresh(state, msg));
};
