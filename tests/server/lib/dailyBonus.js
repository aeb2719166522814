'use strict';
// The daily login reward of one client connection, kept on its city state (lib/city.js): the
// calendar its login data carries under "player"."dailyBonus" and whether today's reward is still
// to collect. Two calendars: the canned one of initGame.json (today's reward in the middle of the
// calendar), and "todayFirst": the same rewards with today's reward the calendar's first day, one
// day in a row. city.testHandler.dailyBonusCalendar picks one before the connection's login data.
//
// - collectDailyBonus {"videoAd"?, "facebookLike"?, "autoClose"?}: today's reward still to
//   collect: {"code": 200, "msg": {}}, and the connection's next login data has it collected;
//   already collected: {"code": 500}. The keys are kept as sent (city.testHandler.lastRequest).

const data = require('./data');

const CALENDARS = ['canned', 'todayFirst'];

function canned() {
  const player = ((data.initGame || {}).msg || {}).player || {};
  const bonus = player.dailyBonus;
  return bonus && typeof bonus === 'object' ? data.copy(bonus) : null;
}

function calendar(name) {
  const bonus = canned();
  if (!bonus || name !== 'todayFirst') return bonus;
  const rewards = Array.isArray(bonus.rewards) ? bonus.rewards : [];
  if (rewards.length > 0) bonus.rewardId = rewards[0].day;
  bonus.daysInARow = 1;
  return bonus;
}

function of(state) {
  if (state.dailyBonus === undefined) state.dailyBonus = calendar('canned');
  return state.dailyBonus;
}

// Picks the connection's calendar; false for a name it does not know.
function choose(state, name) {
  if (!CALENDARS.includes(name)) return false;
  state.dailyBonus = calendar(name);
  return true;
}

// The connection's calendar in its login data.
function intoInitGame(state, reply) {
  const player = reply && reply.msg && reply.msg.player;
  const bonus = of(state);
  if (player && bonus) player.dailyBonus = data.copy(bonus);
}

function collect(state) {
  const bonus = of(state);
  if (!bonus || bonus.available !== true) return { code: 500 };
  bonus.available = false;
  return { code: 200, msg: {} };
}

module.exports = { CALENDARS, of, choose, intoInitGame, collect };
