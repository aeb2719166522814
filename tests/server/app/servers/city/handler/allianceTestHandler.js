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

// Request: {}: the player is put out of its alliance, as a kick by its leader; the user push
// follows. Reply: {"code": 200, "msg": {"allianceId"}}, or {"code": 500} outside an alliance.
Handler.prototype.expel = function (msg, session, next) {
  const allianceId = alliance.expel(this.app, session);
  next(null, allianceId === null ? { code: 500, msg: {} } : { code: 200, msg: { allianceId } });
};

// Request: {}: the player becomes its alliance's leader (rank 5), the leader rank 4; the user
// push follows. Reply: {"code": 200, "msg": {"allianceId"}}, or {"code": 500} outside an alliance.
Handler.prototype.lead = function (msg, session, next) {
  const allianceId = alliance.lead(this.app, session);
  next(null, allianceId === null ? { code: 500, msg: {} } : { code: 200, msg: { allianceId } });
};
