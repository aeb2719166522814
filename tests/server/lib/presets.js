'use strict';
// The march presets of the client's connection: the login data's "presets"."march" at first, a
// save filling an empty slot. Hero presets: a save into a slot the connection's research 40
// (hero presets) unlocks, its "totalBenefits" at the level reached (none at the login). The test data marks one name and one slot that the server refuses,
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

const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

// The hero preset slots the connection's research 40 unlocks.
function unlockedHeroPresets(state) {
  const level = ((state.research || {}).levels || {})['40'];
  const row = (((data.config || {}).researches || {})['40'] || {})[String(level)];
  return row ? Number(row.totalBenefits) || 0 : 0;
}

// Request: {"type": "hero", "name", "slot", "preset": {"equipment", "skills"}}: both objects of
// decimal texts. A slot above the unlocked ones, or a bad body: 500.
function saveHero(state, msg) {
  const preset = msg.preset;
  if (typeof msg.name !== 'string' || msg.name.length > MAX_NAME || !isSlot(msg.slot) ||
      !isObject(preset) || !isObject(preset.equipment) || !isObject(preset.skills)) return FAIL;
  if (msg.slot > unlockedHeroPresets(state)) return FAIL;
  if (!state.heroPresets) state.heroPresets = {};
  state.heroPresets[String(msg.slot)] = { name: msg.name, preset };
  return { code: 200, msg: {} };
}

// Request: {"type": "march", "name", "slot", "preset": {"troops", "hero"?}}, or a hero preset.
function save(state, msg) {
  if (msg.type === 'hero') return saveHero(state, msg);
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

module.exports = { save, reset };
