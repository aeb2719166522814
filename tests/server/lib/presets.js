'use strict';
// The march presets of the client's connection: the login data's "presets"."march" at first, a
// save filling an empty slot. The test data marks one name and one slot that the server refuses,
// so a test can see a refusal: a save of the name REFUSED_NAME or into REFUSED_SLOT, and a reset
// item used on REFUSED_SLOT.

const data = require('./data');

const REFUSED_NAME = 'Refused';
const REFUSED_SLOT = 9;
const MAX_NAME = 64;
const FAIL = { code: 500 };

const isSlot = (slot) => Number.isInteger(slot) && slot >= 1 && slot <= 10;

function presetsOf(state) {
  if (!state.marchPresets) {
    const msg = (data.initGame || {}).msg || {};
    const player = msg.player || {};
    const march = ((player.presets || msg.presets || {}).march) || {};
    state.marchPresets = {};
    for (const [slot, preset] of Object.entries(march)) state.marchPresets[slot] = preset;
  }
  return state.marchPresets;
}

// Request: {"type": "march", "name", "slot", "preset": {"troops", "hero"?}}.
function save(state, msg) {
  if (msg.type !== 'march' || typeof msg.name !== 'string' || msg.name.length > MAX_NAME ||
      !isSlot(msg.slot) || msg.preset === null || typeof msg.preset !== 'object') return FAIL;
  if (msg.name === REFUSED_NAME || msg.slot === REFUSED_SLOT) return FAIL;
  presetsOf(state)[String(msg.slot)] = { type: msg.type, name: msg.name, slot: msg.slot,
    preset: msg.preset };
  return { code: 200, msg: {} };
}

// A reset item used on {"slot"}: the slot emptied; the refused slot or no slot number: 500.
function reset(state, msg) {
  if (!isSlot(msg.slot) || msg.slot === REFUSED_SLOT) return FAIL;
  delete presetsOf(state)[String(msg.slot)];
  return { code: 200, msg: {} };
}

module.exports = { REFUSED_NAME, REFUSED_SLOT, save, reset };
