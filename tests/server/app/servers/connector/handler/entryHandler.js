'use strict';
// Login on the connector. An e-mail or new-account login is answered by lib/accounts.js; any
// other reply is canned (data/entry.json), chosen by the request's newUid;
// a successful login binds the session to the user's id, as the game's backend routes expect.

const accounts = require('../../../../lib/accounts');
const data = require('../../../../lib/data');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"newUid", "appsFlyerUid", "deviceUniqueIdentifier", "systemLanguage",
// "clientVersion", "platformName", login variant keys..., "pushNotificationId"?}.
// Reply: {"code": 200 | 1003 | 1004 | 1005, "msg": {"user": {...}, ...}}.
Handler.prototype.entry = function (msg, session, next) {
  msg = msg || {};
  // A social-network or game-services login needs its account's id and token; without them the
  // account is not found.
  if ((msg.loginType === 'facebook' || msg.loginType === 'googlePlay') &&
      !(typeof msg.loginId === 'string' && msg.loginId !== '' &&
        typeof msg.accessToken === 'string' && msg.accessToken !== '')) {
    next(null, { code: 1003 });
    return;
  }
  const byNewUid = data.entry.byNewUid || {};
  const reply = accounts.loginReply(msg) || data.copy(Object.prototype.hasOwnProperty.call(byNewUid, msg.newUid)
    ? byNewUid[msg.newUid] : data.entry.default);
  const user = reply.msg && reply.msg.user;
  if (reply.code !== 200 || session.uid || !user || !user._id) {
    next(null, reply);
    return;
  }
  session.bind(String(user._id), (err) => {
    if (err) {
      console.error(`[entry] cannot bind the session: ${err.message}`);
      next(null, { code: 500 });
      return;
    }
    next(null, reply);
  });
};
