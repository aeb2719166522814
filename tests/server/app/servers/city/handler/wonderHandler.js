'use strict';
// The kingdom titles of the wonders (lib/wonder.js).

const city = require('../../../../lib/city');
const wonder = require('../../../../lib/wonder');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"kingdomId"}. Reply: the kingdom's holders in "titles".
Handler.prototype.getTitles = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.wonderHandler.getTitles', msg, next, () => wonder.titles(msg));
};

// Request: {"kingdomId", "userId", "titleId"}. Reply: 200 for the crowned player, else 500.
Handler.prototype.assignTitle = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.wonderHandler.assignTitle', msg, next,
    () => wonder.assign(this.app, session, msg));
};
