'use strict';
// The player's subscriptions on one client connection (on its city, lib/city.js): at first the
// login data's "subscriptions", each with its "collected" flag. A chest is collected once: the
// daily collect of a held, uncollected pack marks it; a pack already collected, or one the player
// does not hold, is refused. The test route pushes "onSubscriptionUpdated" with a record it gives,
// which also replaces the connection's record of that pack.

const data = require('./data');
const city = require('./city');

const FAIL = { code: 500 };

function canned() {
  return (((data.initGame || {}).msg || {}).player || {}).subscriptions || [];
}

// The connection's records by pack id (decimal text), made on first use.
function of(state) {
  if (!state.subscriptions) {
    state.subscriptions = new Map();
    for (const entry of canned())
      if (entry && entry.packId !== undefined)
        state.subscriptions.set(String(entry.packId), { collected: entry.collected === true });
  }
  return state.subscriptions;
}

// Request {"packId": decimal text}.
function collect(state, msg) {
  const packId = (msg || {}).packId;
  if (typeof packId !== 'string') return FAIL;
  const held = of(state).get(packId);
  if (!held || held.collected) return FAIL;
  held.collected = true;
  return { code: 200, msg: {} };
}

// Request {"message": the pushed record}; its "storePackId" and "isCollected" replace the
// connection's record of that pack.
function push(state, msg) {
  const message = (msg || {}).message;
  if (!message || typeof message !== 'object' || Array.isArray(message))
    return { code: 400, msg: { error: 'message is an object' } };
  if (message.storePackId !== undefined)
    of(state).set(String(message.storePackId), { collected: message.isCollected === true });
  setImmediate(() => city.push(state, 'onSubscriptionUpdated', message));
  return { code: 200, msg: {} };
}

module.exports = { collect, push };
