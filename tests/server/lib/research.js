'use strict';
// The research queue of one client connection, kept on its city state (lib/city.js): the
// levels it has reached (research id to level, none at the login) and the one running research.
// A research takes the configured "timeToComplete" of its level (10 s when the table has none);
// when it runs out "onFinishResearchTimer" and "onRefreshResearches" are pushed.

const data = require('./data');
const city = require('./city');

const MAX_SECONDS = 86400;
const RESEARCH_IDS = 70;

function state(c) {
  if (!c.research) c.research = { levels: {}, running: null };
  return c.research;
}

function isResearch(id) {
  return Number.isInteger(id) && id >= 1 && id <= RESEARCH_IDS;
}

function timeOf(type, level) {
  const kind = ((data.config || {}).researches || {})[String(type)] || {};
  const row = kind[String(level)];
  const seconds = row && Number.isFinite(Number(row.timeToComplete)) ? Number(row.timeToComplete) : 10;
  return Math.max(1, Math.min(MAX_SECONDS, Math.floor(seconds)));
}

// The running research as the client reads it.
function timerObject(timer) {
  const left = Math.max(0, Math.ceil((timer.finishAt - Date.now()) / 1000));
  return {
    time_left: left, real_time: timer.real_time, type: timer.type, level: timer.level,
    helps_requested: timer.helps_requested, helps_received: timer.helps_received,
  };
}

function pushLevel(c, type, level) {
  const s = state(c);
  s.levels[String(type)] = level;
  city.push(c, 'onRefreshResearches', { [String(type)]: level });
}

// Ends the running research: its level is reached and both pushes go out.
function finish(c) {
  const s = state(c);
  const timer = s.running;
  if (timer) clearTimeout(timer.timeout);
  s.running = null;
  city.push(c, 'onFinishResearchTimer', {});
  if (timer) pushLevel(c, timer.type, timer.level);
}

function arm(c, timer, seconds) {
  clearTimeout(timer.timeout);
  timer.finishAt = Date.now() + seconds * 1000;
  timer.timeout = setTimeout(() => finish(c), seconds * 1000);
}

// A timed research; false when one runs or the id or level is out of range.
function start(c, type, level) {
  const s = state(c);
  if (s.running || !isResearch(type) || !(Number.isInteger(level) && level >= 1)) return false;
  const seconds = timeOf(type, level);
  const timer = { type, level, real_time: seconds, helps_requested: 0, helps_received: 0 };
  arm(c, timer, seconds);
  s.running = timer;
  setImmediate(() => city.push(c, 'onRefreshResearchTimer', timerObject(timer)));
  return true;
}

function instant(c, type, level) {
  if (!isResearch(type) || !(Number.isInteger(level) && level >= 1)) return false;
  setImmediate(() => pushLevel(c, type, level));
  return true;
}

// The running research moved to `timeLeft` (when given) and pushed; `message` goes instead of
// the timer object when given, `{}` without a running research.
function refresh(c, timeLeft, message) {
  const timer = state(c).running;
  if (timer && timeLeft !== undefined) {
    const left = Math.max(0, Math.min(MAX_SECONDS, Math.floor(Number(timeLeft)) || 0));
    arm(c, timer, left);
  }
  city.push(c, 'onRefreshResearchTimer', message || (timer ? timerObject(timer) : {}));
}

// The running research's seconds left; null when none runs.
function timeLeft(c) {
  const timer = state(c).running;
  return timer ? Math.max(0, Math.ceil((timer.finishAt - Date.now()) / 1000)) : null;
}

// Takes `seconds` off the running research: its refresh pushed, or its finish once it ran out.
function shorten(c, seconds) {
  const left = timeLeft(c);
  if (left === null) return;
  if (left - seconds <= 0) finish(c);
  else refresh(c, left - seconds);
}

module.exports = { start, instant, refresh, finish, timeLeft, shorten };
