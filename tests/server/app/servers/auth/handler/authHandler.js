'use strict';
// The account server: registration of an e-mail and password for the player's account, and the
// log-out of the account (the session stays; the client signs in again or starts a new one).

const accounts = require('../../../../lib/accounts');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"email", "password"}. Reply: {"code": 200} for a free address; {"code": 500, "msg":
// {"code": "ER_DUP_ENTRY", ...}} for a taken one; {"code": 500} without both.
Handler.prototype.register = function (msg, session, next) {
  msg = msg || {};
  next(null, accounts.register(msg.email, msg.password));
};

// Request: {}. Reply: {"code": 200, "msg": {}}.
Handler.prototype.logOut = function (msg, session, next) {
  next(null, { code: 200, msg: {} });
};
