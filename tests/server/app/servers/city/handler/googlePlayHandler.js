'use strict';
// The game-services account links (lib/accountLinks.js): connect, switch to the game account of
// the signed-in game-services account, the choice of the account to keep, and disconnect.

const city = require('../../../../lib/city');
const links = require('../../../../lib/accountLinks');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// {"googlePlayUserId", "googlePlayAccessToken"} -> {"code":200} (linked) or
// {"code":200,"msg":{"googlePlay":{"name","k"}}} (another account has it); 500 without both.
Handler.prototype.connect = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.googlePlayHandler.connect', msg, next,
    () => links.connectGooglePlay(msg));
};

// {} -> {"code":200}.
Handler.prototype.switchAccount = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.googlePlayHandler.switchAccount', msg, next, () => ({ code: 200 }));
};

// {"account": "mobile" | "googlePlay"} -> {"code":200}; anything else {"code":500}.
Handler.prototype.selectAccount = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.googlePlayHandler.selectAccount', msg, next,
    () => links.select(msg, 'googlePlay'));
};

// {} -> {"code":200}.
Handler.prototype.disconnect = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.googlePlayHandler.disconnect', msg, next, () => ({ code: 200 }));
};
