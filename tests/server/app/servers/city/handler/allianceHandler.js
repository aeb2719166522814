'use strict';
// The alliance's routes of the city backend, answered from the connection's in-memory world
// (lib/alliance.js). Every value of a request arrives as a JSON string.

const alliance = require('../../../../lib/alliance');
const city = require('../../../../lib/city');
const gifts = require('../../../../lib/gifts');
const leaderboards = require('../../../../lib/leaderboards');
const profile = require('../../../../lib/profile');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

function route(name) {
  return function (msg, session, next) {
    next(null, alliance.answer(this.app, session, `city.allianceHandler.${name}`, msg));
  };
}

// {"name"} -> {"alliances"}: the alliances whose name or acronym holds the text (any case).
Handler.prototype.getByName = route('getByName');
// {"name"} -> {"nameTaken"}; {"acronym"} -> {"acronymTaken"} (any case).
Handler.prototype.checkName = route('checkName');
Handler.prototype.checkAcronym = route('checkAcronym');
// {"name", "acronym"}: a new open alliance led by the player; refused with {"errorMessage"}.
Handler.prototype.createAlliance = route('createAlliance');
// {"id"} or {"allianceAcronym"}: joins an open alliance as rank 1; refused with {"errorMessage"}.
Handler.prototype.join = route('join');
// {}: leaves (a leader only as the last member); refused with {"errorMessage"}.
Handler.prototype.leave = route('leave');
// {"memberId"}; {"memberId", "newRank"} (5 hands over the leadership); {"status"}.
Handler.prototype.kick = route('kick');
Handler.prototype.setUserRank = route('setUserRank');
Handler.prototype.setStatus = route('setStatus');
// {} -> {"invites"} (sent invitations), {"applications"}: for ranks 4 and 5.
Handler.prototype.invites = route('invites');
Handler.prototype.applications = route('applications');
// {"action": invite | accept | reject | cancel, "userId"}: the alliance's answers to players.
Handler.prototype.allianceManagement = route('allianceManagement');
// {"action": apply | accept | reject, "allianceId"}: the player's answers to alliances.
Handler.prototype.playerManagement = route('playerManagement');

// The alliance gifts (lib/gifts.js): {"id"} -> the opened gift; {} -> {"collectedGifts"};
// {"id"} and {} clear opened and expired gifts.
function giftRoute(name) {
  return function (msg, session, next) {
    const route = `city.allianceHandler.${name}`;
    const state = city.of(this.app, session);
    city.reply(state, route, msg, next, () => gifts.answer(state, route, msg));
  };
}

Handler.prototype.collectGift = giftRoute('collectGift');
Handler.prototype.collectAllGifts = giftRoute('collectAllGifts');
Handler.prototype.clearGift = giftRoute('clearGift');
Handler.prototype.clearExpiredGifts = giftRoute('clearExpiredGifts');

// {} -> {"allianceEvents"}: the alliance's finished events (lib/leaderboards.js).
Handler.prototype.getEventsHistory = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.allianceHandler.getEventsHistory', msg, next,
    () => leaderboards.history('alliance'));
};

// {"code"}: the alliance's flag, two upper-case letters: {"code":200,"msg":{}}; otherwise
// {"code":500} (lib/profile.js). Scriptable (city.testHandler.scriptReply).
Handler.prototype.setCountryCode = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.allianceHandler.setCountryCode', msg, next,
    () => profile.setCountryCode(state, msg, false));
};
