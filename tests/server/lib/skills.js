'use strict';
// The hero's skill levels and unplaced skill points of one client connection, on its city state
// (lib/city.js), made on first use from the canned player's "hero". Placing points
// ("city.cityHandler.useHeroSkillPoints") takes them from the unplaced ones; the skill-reset item
// (lib/items.js) clears every level and gives back all points of the hero's level (the
// configuration's "hero"."levels" row). Each change is pushed as "onRefreshHero" with the whole
// hero: "level", "xp", "sp", "skills" (skill id to level) and "status".

const data = require('./data');
const city = require('./city');

const FAIL = { code: 500 };
const MAX_SKILL_ID = 1000;

function cannedHero() {
  return (((data.initGame || {}).msg || {}).player || {}).hero || {};
}

function skillsOf(state) {
  if (state.skills) return state.skills;
  const hero = data.copy(cannedHero());
  const levels = {};
  for (const [id, level] of Object.entries(hero.skills || {})) levels[id] = Number(level) || 0;
  state.skills = {
    level: Number(hero.level) || 1, xp: Number(hero.xp) || 0, sp: Number(hero.sp) || 0,
    status: hero.status || 'resting', levels,
  };
  return state.skills;
}

function heroMessage(state) {
  const hero = skillsOf(state);
  return { level: hero.level, xp: hero.xp, sp: hero.sp, skills: { ...hero.levels },
    status: hero.status };
}

function pushHero(state) {
  const message = heroMessage(state);
  setImmediate(() => city.push(state, 'onRefreshHero', message));
}

// The hero as the server holds it, pushed now; `done` once the connector has it (so the client
// gets it before a reply sent after).
function pushHeroNow(state, done) {
  city.push(state, 'onRefreshHero', heroMessage(state), done);
}

// Request: {"skills": {skill id: "points"}}, points as decimal texts. Every entry a skill id of
// the configuration and a positive count, their sum within the unplaced points: {"code": 200,
// "msg": {}}, then the hero pushed; otherwise {"code": 500}, nothing changed.
function addPoints(state, msg) {
  const hero = skillsOf(state);
  const table = Object.keys((((data.config || {}).hero) || {}).skills || {}).length;
  const skills = msg && msg.skills;
  if (!skills || typeof skills !== 'object' || Array.isArray(skills)) return FAIL;
  const entries = [];
  let total = 0;
  for (const [key, value] of Object.entries(skills)) {
    const id = Number(key);
    const points = typeof value === 'string' && /^[0-9]+$/.test(value) ? Number(value) : NaN;
    if (!Number.isInteger(id) || id < 1 || id > Math.min(table, MAX_SKILL_ID) ||
        !Number.isSafeInteger(points) || points < 1) return FAIL;
    entries.push([String(id), points]);
    total += points;
  }
  if (entries.length === 0 || total > hero.sp) return FAIL;
  for (const [id, points] of entries) hero.levels[id] = (hero.levels[id] || 0) + points;
  hero.sp -= total;
  pushHero(state);
  return { code: 200, msg: {} };
}

// The skill-reset item's use: no levels, every point of the level to place again.
function reset(state) {
  const hero = skillsOf(state);
  const row = (((((data.config || {}).hero) || {}).levels) || {})[String(hero.level)] || {};
  hero.levels = {};
  hero.sp = Number(row.totalSkillPoints) || 0;
  pushHero(state);
}

module.exports = { addPoints, reset, pushHeroNow };
