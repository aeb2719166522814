'use strict';
// Account requests answered by the connector itself: the password reset mail.

const accounts = require('../../../../lib/accounts');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"email"}. Reply: {"code": 200, "msg": {}} for a known address (the mail "goes out"),
// else {"code": 500, "msg": {"message": "no such account"}}.
Handler.prototype.resetPassword = function (msg, session, next) {
  msg = msg || {};
  if (accounts.known(msg.email)) {
    next(null, { code: 200, msg: {} });
    return;
  }
  next(null, { code: 500, msg: { message: 'no such account' } });
};
