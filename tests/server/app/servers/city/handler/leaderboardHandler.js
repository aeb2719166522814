'use strict';
// The kingdom's rankings (lib/leaderboards.js): canned boards, the same for every connection.

const city = require('../../../../lib/city');
const leaderboards = require('../../../../lib/leaderboards');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

function route(name, answer) {
  return function (msg, session, next) {
    const state = city.of(this.app, session);
    city.reply(state, `city.leaderboardHandler.${name}`, msg, next, () => answer(msg));
  };
}

// {"type"} -> {"rows"}: one board; an unknown type {"code":500}.
Handler.prototype.getLeaderboard = route('getLeaderboard', leaderboards.board);
// {} -> one {"name", "allianceAcronym", "value"} per type name.
Handler.prototype.getLeaderboards = route('getLeaderboards', leaderboards.leaders);
// {} -> {"rows"} with "power"; {} -> {"rows"} of {"name", "power", "acronym"}.
Handler.prototype.getPlayersByPower = route('getPlayersByPower', leaderboards.playersByPower);
Handler.prototype.getAlliancesByPower = route('getAlliancesByPower', leaderboards.alliancesByPower);
// {} -> {"rows"}: the boards of gathered resources and killed troops by their own routes.
for (const type of ['playersByResourcesGathered', 'alliancesByResourcesGathered',
  'playersByTroopsKilled', 'alliancesByTroopsKilled']) {
  const name = 'get' + type[0].toUpperCase() + type.slice(1);
  Handler.prototype[name] = route(name, () => leaderboards.board({ type }));
}
