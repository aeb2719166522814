'use strict';
// The daily tasks and their point chests of one client connection, kept on its city state
// (lib/city.js), made from the canned login data ("dailyTasks", "points", "thresholds") on first
// use. The three daily-task routes of city.cityHandler act on them:
//
// - collectDailyTask {"taskId"}: a task whose "status" is "completed" is collected:
//   {"code": 200, "msg": {}}, then "onUpdatedDailyTask" {"<id>": {"status": "collected"}} and
//   "onRefreshPoints" {"points"}, the day's points raised by the task's "points".
// - collectThresholdChest {"threshold"}: a chest the points reach and not yet collected:
//   {"code": 200, "msg": {}}, then "onCollectThresholdChest" {"threshold"}.
// - resetDailyTasks {}: the day starts over: {"code": 200, "msg": {}}, then
//   "onRefreshDailyTasks" (the canned tasks, none completed, no progress), "onRefreshPoints"
//   {"points": 0} and "onRefreshThreshold" (every chest "available").
//
// "taskId" and "threshold" are JSON numbers (decimal text is taken as well); any other request
// gets {"code": 500} and changes nothing.

const data = require('./data');
const city = require('./city');

const FAIL = { code: 500 };
const OK = () => ({ code: 200, msg: {} });

function of(state) {
  if (!state.dailyTasks) {
    const player = ((data.initGame || {}).msg || {}).player || {};
    state.dailyTasks = {
      tasks: Array.isArray(player.dailyTasks) ? data.copy(player.dailyTasks) : [],
      points: Number(player.points) || 0,
      thresholds: player.thresholds && typeof player.thresholds === 'object'
        ? data.copy(player.thresholds) : {},
    };
  }
  return state.dailyTasks;
}

function integer(value) {
  if (typeof value === 'string' && /^-?[0-9]+$/.test(value)) return Number(value);
  return Number.isInteger(value) ? value : NaN;
}

// Sends the pushes one after another, in order.
function pushInOrder(state, pushes) {
  const next = (i) => {
    if (i < pushes.length) city.push(state, pushes[i][0], pushes[i][1], () => next(i + 1));
  };
  setImmediate(() => next(0));
}

function collectTask(state, msg) {
  const day = of(state);
  const id = integer(msg && msg.taskId);
  const index = day.tasks.findIndex((task) => task.id === id && task.status === 'completed');
  if (index < 0) return { answer: FAIL };
  const [task] = day.tasks.splice(index, 1);
  day.points += Number(task.points) || 0;
  return {
    answer: OK(),
    pushes: [['onUpdatedDailyTask', { [String(id)]: { status: 'collected' } }],
      ['onRefreshPoints', { points: day.points }]],
  };
}

function collectChest(state, msg) {
  const day = of(state);
  const key = integer(msg && msg.threshold);
  const chest = day.thresholds[String(key)];
  if (!chest || chest.status === 'collected' || day.points < key) return { answer: FAIL };
  chest.status = 'collected';
  return { answer: OK(), pushes: [['onCollectThresholdChest', { threshold: key }]] };
}

function reset(state) {
  const day = of(state);
  const player = ((data.initGame || {}).msg || {}).player || {};
  day.tasks = (Array.isArray(player.dailyTasks) ? data.copy(player.dailyTasks) : [])
    .map((task) => Object.assign(task, { status: 'inProgress', progress: 0 }));
  day.points = 0;
  for (const chest of Object.values(day.thresholds)) chest.status = 'available';
  return {
    answer: OK(),
    pushes: [['onRefreshDailyTasks', data.copy(day.tasks)], ['onRefreshPoints', { points: 0 }],
      ['onRefreshThreshold', data.copy(day.thresholds)]],
  };
}

function route(name, reply, act) {
  return function (msg, session, next) {
    const state = city.of(this.app, session);
    let pushes = null;
    reply(state, `city.cityHandler.${name}`, msg, next, () => {
      const result = act(state, msg);
      pushes = result.pushes || null;
      return result.answer;
    });
    if (pushes) pushInOrder(state, pushes);
  };
}

// Adds the three daily-task routes to the city handler; `reply` is its reply rule.
function addRoutes(prototype, reply) {
  prototype.collectDailyTask = route('collectDailyTask', reply, collectTask);
  prototype.collectThresholdChest = route('collectThresholdChest', reply, collectChest);
  prototype.resetDailyTasks = route('resetDailyTasks', reply, reset);
}

module.exports = { addRoutes };
