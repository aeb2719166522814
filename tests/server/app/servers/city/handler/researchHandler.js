'use strict';
// The research queue of the client's connection (lib/research.js). A test may script the next
// reply of a route (city.testHandler.scriptReply).

const city = require('../../../../lib/city');
const research = require('../../../../lib/research');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

const FAIL = { code: 500 };

// The client sends the research id and the level as decimal texts.
function int(value) {
  const n = Number(value);
  return Number.isInteger(n) ? n : NaN;
}

function reply(app, session, route, msg, next, answer) {
  const state = city.of(app, session);
  city.reply(state, route, msg, next, () => answer(state));
}

// Request: {"researchType", "level"}. Reply: {"code": 200}, then "onRefreshResearchTimer" with
// the research timer; when it runs out "onFinishResearchTimer" and "onRefreshResearches". While a
// research runs, or for an id outside 1 to 70 or a level below 1: {"code": 500}.
Handler.prototype.start = function (msg, session, next) {
  reply(this.app, session, 'city.researchHandler.start', msg, next, (state) =>
    (research.start(state, int(msg.researchType), int(msg.level)) ? { code: 200 } : FAIL));
};

// Request: {"researchType", "level", "goldCost", "realTime"}. Reply: {"code": 200}, then
// "onRefreshResearches" with the level; an id or level out of range: {"code": 500}.
Handler.prototype.instantResearch = function (msg, session, next) {
  reply(this.app, session, 'city.researchHandler.instantResearch', msg, next, (state) =>
    (research.instant(state, int(msg.researchType), int(msg.level)) ? { code: 200 } : FAIL));
};
