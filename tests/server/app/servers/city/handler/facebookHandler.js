'use strict';
// The social-network account links (lib/accountLinks.js): connect, the choice of the account to
// keep, and disconnect; and the friends' gold gifts (lib/goldGifts.js).

const city = require('../../../../lib/city');
const links = require('../../../../lib/accountLinks');
const goldGifts = require('../../../../lib/goldGifts');
const profile = require('../../../../lib/profile');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// {"facebookUserId", "facebookAccessToken"} -> {"code":200} (linked) or
// {"code":200,"msg":{"facebook":{"name","power","k"}}} (another account has it); 500 without both.
Handler.prototype.connect = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.facebookHandler.connect', msg, next, () => links.connectFacebook(msg));
};

// {"account": "mobile" | "facebook"} -> {"code":200}; anything else {"code":500}.
Handler.prototype.selectAccount = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.facebookHandler.selectAccount', msg, next,
    () => links.select(msg, 'facebook'));
};

// {} -> {"code":200}.
Handler.prototype.disconnect = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.facebookHandler.disconnect', msg, next, () => ({ code: 200 }));
};

// The friend invitations' log: {"request", "to", "inviteTokens"} -> {"code":200}; the body is
// kept as the route's last request (city.testHandler.lastRequest).
Handler.prototype.logInviteRequest = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.facebookHandler.logInviteRequest', msg, next, () => ({ code: 200 }));
};

// {} -> {"code":200,"msg":{"goldSent":[{"receiverId","timeLeft"}]}}.
Handler.prototype.getGoldSent = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.facebookHandler.getGoldSent', msg, next, () => goldGifts.goldSent(state));
};

// {"fbUsers":[ids],"fbName"} -> {"code":200,"msg":{}}; a malformed body {"code":500}.
Handler.prototype.sendGold = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.facebookHandler.sendGold', msg, next,
    () => goldGifts.sendGold(state, msg));
};

// {} -> {"code":200,"msg":{"collectCount"}}, then "onRefreshGold" when any was collected.
Handler.prototype.collectGoldReceived = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.facebookHandler.collectGoldReceived', msg, next,
    () => goldGifts.collect(state));
};

// --- referrals (lib/profile.js)

// {"referralCode"} -> {"code":200,"msg":{}}; the player's own code {"code":500,"msg":
// {"errorMessage":"User cannot refer himself"}}, "FULL01" {"code":500,"msg":{"errorMessage":
// "max number of referrals reached"}}, an empty one {"code":500}. Scriptable.
Handler.prototype.setReferrer = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.facebookHandler.setReferrer', msg, next, () => profile.setReferrer(msg));
};

// {} -> {"code":200,"msg":{"referrals":[{"id","name","allianceAcronym","castleLevel"}]}}.
// Scriptable.
Handler.prototype.getReferrals = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.facebookHandler.getReferrals', msg, next, () => profile.getReferrals());
};
