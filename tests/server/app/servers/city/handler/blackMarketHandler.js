'use strict';
// The black market: the day's offers in the post-init form.

const data = require('../../../../lib/data');
const city = require('../../../../lib/city');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {}. Reply: {"code": 200, "msg": {"blackMarket": {"refreshes": 0, "firstItem", ...}}},
// the offers of data/postInitGame.json.
Handler.prototype.init = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.record(state, 'city.blackMarketHandler.init', msg);
  const scripted = city.scripted(state, 'city.blackMarketHandler.init');
  if (scripted !== undefined) {
    next(null, scripted);
    return;
  }
  const market = data.copy(((data.postInitGame || {}).msg || {}).blackMarket || {});
  market.refreshes = 0;
  next(null, { code: 200, msg: { blackMarket: market } });
};
