'use strict';
// The barracks of one client connection (lib/city.js): one training batch at a time. A start
// takes the configured seconds of one troop times the amount; its timer is pushed at once
// ("onRefreshTrainTimer"), and when it runs out (or a test asks) the finish ("onFinishTrainTimer")
// and the new troop counts ("onRefreshTroops", {tier: {type: count}}) are pushed.

const data = require('./data');

const MAX_SECONDS = 86400;
const FAIL = { code: 500 };

const whole = (value) => (Number.isInteger(value) ? value : NaN);

function definition(tier, type) {
  const troops = (data.config || {}).troops;
  if (!Array.isArray(troops)) return undefined;
  return troops.find((t) => t && t.tier === tier && t.type === type);
}

function timerObject(batch) {
  const left = Math.max(0, Math.ceil((batch.finishAt - Date.now()) / 1000));
  return { time_left: left, real_time: batch.real_time, type: batch.type, tier: batch.tier,
    amount: batch.amount };
}

function troopsOf(city) {
  if (!city.troops) city.troops = {};
  return city.troops;
}

function schedule(city, batch, seconds) {
  clearTimeout(batch.timeout);
  batch.finishAt = Date.now() + seconds * 1000;
  batch.timeout = setTimeout(() => finish(city, batch.push), seconds * 1000);
}

// Request: {"tier", "type", "amount"}, whole numbers of a configured troop and a positive
// amount, while no batch runs: {"code": 200}, then the timer is pushed. Otherwise 500.
function start(city, msg, pushTo) {
  const tier = whole(msg.tier);
  const type = whole(msg.type);
  const amount = whole(msg.amount);
  const troop = definition(tier, type);
  if (!troop || !(amount >= 1) || city.training) return FAIL;
  const each = Number((troop.trainRequirements || {}).time) || 1;
  const seconds = Math.max(1, Math.min(MAX_SECONDS, Math.floor(each * amount)));
  const batch = {
    tier, type, amount, real_time: seconds, timeout: null, finishAt: 0, push: pushTo,
  };
  city.training = batch;
  schedule(city, batch, seconds);
  setImmediate(() => pushTo(city, 'onRefreshTrainTimer', timerObject(batch)));
  return { code: 200 };
}

// Moves the running batch to `timeLeft` seconds (when given) and pushes its timer.
function refresh(city, timeLeft, pushTo) {
  const batch = city.training;
  if (batch && timeLeft !== undefined) {
    const left = Math.max(0, Math.min(MAX_SECONDS, Math.floor(Number(timeLeft) || 0)));
    schedule(city, batch, left);
  }
  pushTo(city, 'onRefreshTrainTimer', batch ? timerObject(batch) : {});
}

// Ends the running batch (its troops join the counts), then pushes the finish and the counts.
function finish(city, pushTo) {
  const batch = city.training;
  const counts = troopsOf(city);
  if (batch) {
    clearTimeout(batch.timeout);
    city.training = null;
    const tier = counts[String(batch.tier)] || (counts[String(batch.tier)] = {});
    tier[String(batch.type)] = (Number(tier[String(batch.type)]) || 0) + batch.amount;
  }
  pushTo(city, 'onFinishTrainTimer', {});
  pushTo(city, 'onRefreshTroops', { troops: counts });
}

module.exports = { start, refresh, finish, timerObject };
