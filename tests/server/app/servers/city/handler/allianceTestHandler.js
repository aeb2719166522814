'use strict';
// What a test may change of its connection's alliance world (lib/alliance.js) beyond the game's
// own routes.

const alliance = require('../../../../lib/alliance');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"king": true | false}: the player holds the wonder's King title, which forbids
// leaving the alliance ("King cannot leave alliance"). Reply: {"code": 200, "msg": {"king"}}.
Handler.prototype.crown = function (msg, session, next) {
  const king = (msg || {}).king === true;
  alliance.crown(this.app, session, king);
  next(null, { code: 200, msg: { king } });
};

// Request: {"route": an alliance route, "reply": object}. The next request on that route from this
// connection gets the reply as it is. Reply: {"code": 200, "msg": {"route"}}; another route or a
// reply that is not an object: {"code": 400}.
Handler.prototype.scriptReply = function (msg, session, next) {
  msg = msg || {};
  if (!alliance.script(this.app, session, msg.route, msg.reply)) {
    next(null, { code: 400, msg: { error: 'an alliance route and a reply object are needed' } });
    return;
  }
  next(null, { code: 200, msg: { route: msg.route } });
};

// Request: {"route": an alliance route}. Reply: {"code": 200, "msg": {"route", "body"}}, "body"
// the JSON text of this connection's last request on that route as the server got it (null
// before the first).
Handler.prototype.lastRequest = function (msg, session, next) {
  const route = (msg || {}).route;
  next(null, { code: 200, msg: { route, body: alliance.lastRequest(this.app, session, route) } });
};
