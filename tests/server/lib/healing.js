'use strict';
// The hospital of one client connection (lib/city.js): the injured troops, the beds and one heal
// batch at a time. A heal takes the configured seconds of one troop of each kind times its count;
// its timer ("onRefreshHealTroopsTimer") and the troops that stay injured
// ("onRefreshTroopsInjured", {"troopsInjured": {tier: {type: count}}}) are pushed at once, and the
// finish ("onFinishHealTroopsTimer") when it runs out or a test asks. An instant heal pushes the
// injured troops and the finish at once.

const data = require('./data');

const MAX_SECONDS = 86400;
const FAIL = { code: 500 };
const BEDS = 200;
const INJURED = { 1: { 1: 120, 3: 40 }, 2: { 2: 15 } };
const COUNT = /^[1-9][0-9]{0,9}$/;

function definition(tier, type) {
  const troops = (data.config || {}).troops;
  if (!Array.isArray(troops)) return undefined;
  return troops.find((t) => t && t.tier === tier && t.type === type);
}

function stateOf(city) {
  if (!city.hospital) {
    city.hospital = { injured: JSON.parse(JSON.stringify(INJURED)), beds: BEDS, batch: null };
  }
  return city.hospital;
}

function timerObject(batch) {
  const left = Math.max(0, Math.ceil((batch.finishAt - Date.now()) / 1000));
  return { time_left: left, real_time: batch.real_time, amount: batch.amount };
}

// The selection {"tier": {"type": "count"}} of a request's "troops" text: every tier and type a
// configured troop, every count a decimal text of a positive number not above the injured count.
// Undefined for anything else.
function selectionOf(hospital, text) {
  if (typeof text !== 'string') return undefined;
  let parsed;
  try {
    parsed = JSON.parse(text);
  } catch (e) {
    return undefined;
  }
  if (parsed === null || typeof parsed !== 'object' || Array.isArray(parsed)) return undefined;
  const kinds = [];
  for (const [tierKey, types] of Object.entries(parsed)) {
    if (types === null || typeof types !== 'object' || Array.isArray(types)) return undefined;
    for (const [typeKey, count] of Object.entries(types)) {
      const tier = Number(tierKey);
      const type = Number(typeKey);
      if (typeof count !== 'string' || !COUNT.test(count) || !definition(tier, type)) return undefined;
      const injured = Number((hospital.injured[tierKey] || {})[typeKey]) || 0;
      if (Number(count) > injured) return undefined;
      kinds.push({ tierKey, typeKey, tier, type, count: Number(count) });
    }
  }
  return kinds.length > 0 ? kinds : undefined;
}

function schedule(city, batch, seconds, pushTo) {
  clearTimeout(batch.timeout);
  batch.finishAt = Date.now() + seconds * 1000;
  batch.timeout = setTimeout(() => finish(city, pushTo), seconds * 1000);
}

function pushInjured(city, pushTo) {
  pushTo(city, 'onRefreshTroopsInjured', { troopsInjured: stateOf(city).injured });
}

// Request: {"troops": the selection's text, "instant": a boolean}: {"code": 200}, then the
// pushes; a "troops" not of the selection's form or an "instant" that is no boolean: 500.
function start(city, msg, pushTo) {
  const hospital = stateOf(city);
  const kinds = selectionOf(hospital, msg.troops);
  if (!kinds || typeof msg.instant !== 'boolean') return FAIL;
  let seconds = 0;
  let amount = 0;
  for (const kind of kinds) {
    const each = Number((definition(kind.tier, kind.type).healRequirements || {}).time) || 1;
    seconds += each * kind.count;
    amount += kind.count;
    const tier = hospital.injured[kind.tierKey];
    tier[kind.typeKey] -= kind.count;
    if (tier[kind.typeKey] <= 0) delete tier[kind.typeKey];
    if (Object.keys(tier).length === 0) delete hospital.injured[kind.tierKey];
  }
  if (hospital.batch) clearTimeout(hospital.batch.timeout);
  if (msg.instant) {
    hospital.batch = null;
    setImmediate(() => {
      pushInjured(city, pushTo);
      pushTo(city, 'onFinishHealTroopsTimer', {});
    });
    return { code: 200 };
  }
  seconds = Math.max(1, Math.min(MAX_SECONDS, Math.floor(seconds)));
  const batch = { amount, real_time: seconds, timeout: null, finishAt: 0 };
  hospital.batch = batch;
  schedule(city, batch, seconds, pushTo);
  setImmediate(() => {
    pushTo(city, 'onRefreshHealTroopsTimer', timerObject(batch));
    pushInjured(city, pushTo);
  });
  return { code: 200 };
}

// Ends the running batch (if any) and pushes the finish.
function finish(city, pushTo) {
  const hospital = stateOf(city);
  if (hospital.batch) clearTimeout(hospital.batch.timeout);
  hospital.batch = null;
  pushTo(city, 'onFinishHealTroopsTimer', {});
}

// The pushes a test asks for: the running batch's timer ({} with none), the finish, the injured
// troops or the beds ("onRefreshBuildingsCapacities" {"1": beds}).
function push(city, route, pushTo) {
  const hospital = stateOf(city);
  if (route === 'onFinishHealTroopsTimer') finish(city, pushTo);
  else if (route === 'onRefreshHealTroopsTimer') {
    pushTo(city, route, hospital.batch ? timerObject(hospital.batch) : {});
  } else if (route === 'onRefreshTroopsInjured') pushInjured(city, pushTo);
  else pushTo(city, 'onRefreshBuildingsCapacities', { 1: hospital.beds });
}

const ROUTES = ['onRefreshHealTroopsTimer', 'onFinishHealTroopsTimer', 'onRefreshTroopsInjured',
  'onRefreshBuildingsCapacities'];

module.exports = { start, push, ROUTES };
