'use strict';
// The tracking handler: the client reports a few player actions (the map search's shown results,
// the store's visits: plain, from a system message or a promotion button, a pack's details, the
// onboarding's and the tutorials' steps, the answer to the rating prompt) that change nothing. Each
// request is kept as its route's last one (city.testHandler.lastRequest)
// and answered {"code": 200, "msg": {}}.

const city = require('../../../../lib/city');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"searchType", "searchLevel", "searchResults"}. Reply: {"code": 200, "msg": {}}.
Handler.prototype.tapSearchMapResources = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.trackingHandler.tapSearchMapResources', msg, next,
    () => ({ code: 200, msg: {} }));
};

// Request: the game-services statistics {"googlePlayId", "averageSessionLength"?, ...}.
// Reply: {"code": 200, "msg": {}}.
Handler.prototype.logGooglePlayServices = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.trackingHandler.logGooglePlayServices', msg, next,
    () => ({ code: 200, msg: {} }));
};

// Request: {}, {"systemMessage", "pack id"}, {"promoButton", "pack id"} or {"externalId"}.
// Reply: {"code": 200, "msg": {}}.
Handler.prototype.store = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.trackingHandler.store', msg, next, () => ({ code: 200, msg: {} }));
};

// Request: {"onboardingType", "onboardingStep", "skip"}. Reply: {"code": 200, "msg": {}}.
Handler.prototype.onboarding = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.trackingHandler.onboarding', msg, next, () => ({ code: 200, msg: {} }));
};

// Request: {"type", "step"}. Reply: {"code": 200, "msg": {}}.
Handler.prototype.tutorial = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.trackingHandler.tutorial', msg, next, () => ({ code: 200, msg: {} }));
};

// Request: {"rated": "yes", "no" or "later"}. Reply: {"code": 200, "msg": {}}.
Handler.prototype.rateMyApp = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.trackingHandler.rateMyApp', msg, next, () => ({ code: 200, msg: {} }));
};
