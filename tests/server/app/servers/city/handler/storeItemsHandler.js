'use strict';
// The item store: purchases into the connection's inventory with its gold (lib/items.js).

const city = require('../../../../lib/city');
const items = require('../../../../lib/items');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"id", "amount"}. Within the gold: {"code": 200, "msg": {}}, then "onRefreshGold" and
// "onRefreshItems"; otherwise {"code": 500}.
Handler.prototype.purchaseItem = function (msg, session, next) {
  const state = city.of(this.app, session);
  const route = 'city.storeItemsHandler.purchaseItem';
  city.reply(state, route, msg, next, () => items.purchase(state, msg).reply);
};
