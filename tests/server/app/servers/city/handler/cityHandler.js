'use strict';
// The login data, canned (data/initGame.json and data/postInitGame.json).

const alliance = require('../../../../lib/alliance');
const data = require('../../../../lib/data');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"configMd5"}. Reply: {"code": 200, "msg": init data}, after ZOLT_INIT_DELAY_MS
// (run.js --init-delay-ms) when set.
const INIT_DELAY_MS = Number(process.env.ZOLT_INIT_DELAY_MS || 0);
Handler.prototype.initGame = function (msg, session, next) {
  const reply = data.copy(data.initGame);
  if (INIT_DELAY_MS > 0) setTimeout(() => next(null, reply), INIT_DELAY_MS);
  else next(null, reply);
};

// Request: {}. Reply: {"code": 200, "msg": post-init data}.
Handler.prototype.postInitGame = function (msg, session, next) {
  next(null, data.copy(data.postInitGame));
};

// The alliance fetches, from the connection's alliance world (lib/alliance.js): {} ->
// {"alliance"} (none outside an alliance), {"members"} (500 outside one), {"alliances"} (every
// alliance but the player's own).
for (const name of ['getAlliance', 'getAllianceMembers', 'getAlliances']) {
  Handler.prototype[name] = function (msg, session, next) {
    next(null, alliance.answer(this.app, session, `city.cityHandler.${name}`, msg));
  };
}
