'use strict';
// The city backend's alliances, in memory, one world per client connection (made on the
// connection's first alliance request, so parallel clients of the same user never see each
// other's changes): five alliances of every recruitment status, the canned player's own ("WLF",
// from data/entry.json) with members of every rank, its sent invitations (with "expireAt": one
// 90 s after the world was made, one already past) and its full list of 20 applications, and an
// invitation to the player. The server enforces the rights of the
// ranks itself and refuses with the texts the client recognises. Every change of the player's
// membership pushes "onRefreshUser" with the new user record to the connection. Requests are kept,
// and replies scripted, with the connection's city state (lib/city.js), as the city routes'. At
// most MAX_WORLDS connections are kept (the oldest goes first).

const city = require('./city');
const data = require('./data');

const MAX_WORLDS = 200;
const MAX_MEMBERS = 50;
const MAX_INVITES = 20;
const MAX_APPLICATIONS = 20;
const INVITE_SECONDS = 24 * 3600;
const GRID = 16384;
const KINGDOM_WIDTH = 512;
const KINGDOM_HEIGHT = 1024;
const KINGDOMS_ON_X = 32;

// What the client matches in the replies.
const TEXT = {
  king: 'King cannot leave alliance',
  blocked: 'invite fail due to user has blocked you',
  invitesFull: 'invite fail due to alliance invitation list is already full',
  membersFull: 'invite fail due to alliance list is already full',
  applicationsFull: 'cannot apply due to alliance applications list full',
  inAlliance: 'Player is already in an alliance',
};

const worlds = new Map();

function user() {
  return ((data.entry.default || {}).msg || {}).user || {};
}

function key(session) {
  return `${session.frontendId}:${session.id}`;
}

// A player of the world: castle on the world grid (x, y), real kingdom k.
function player(id, name, power, x, y, extra) {
  return Object.assign({ id, name, power, avatarId: 101 + (id % 7), x, y, lastSeen: id % 5,
    countryCode: 'DE', side: 1 + (id % 2), troopsDestroyed: (id % 1000) * 37,
    allianceId: 0, rank: 0, blocked: new Set() }, extra || {});
}

function kingdomOf(p) {
  return Math.floor(p.x / KINGDOM_WIDTH) + KINGDOMS_ON_X * Math.floor(p.y / KINGDOM_HEIGHT);
}

function makeWorld(app, session) {
  const me = user();
  const players = new Map();
  const add = (p) => { players.set(p.id, p); return p; };
  const self = add(player(Number(me.id), String(me.name), Number(me.power) || 0, Number(me.x) || 0,
    Number(me.y) || 0, { avatarId: Number(me.avatarId) || 0, countryCode: me.countryCode,
      side: Number(me.side) || 0, lastSeen: 0 }));
  // Allies (the login data's names and ids) and strangers.
  const allies = ['Ragnhild', 'Osric', 'Maelis', 'Torvald', 'Ysolde', 'Bertram']
    .map((name, i) => add(player(2000000 + 137 * i, name, 2400000 - 210000 * i, 640 + 9 * i, 300 + 11 * i)));
  const strangers = ['IronFist', 'NightRaven', 'DukeOfEarl', 'Crimson7', 'Valkyrie', 'KnightRider',
    'Lothar', 'Seraphine'].map((name, i) => add(player(3000000 + 211 * i, name, 1500000 - 90000 * i,
    1100 + 13 * i, 500 + 7 * i)));
  const [ironFist, nightRaven, duke, crimson, valkyrie, knightRider, lothar, seraphine] = strangers;
  // DukeOfEarl has blocked the player: an invitation to him is refused.
  duke.blocked.add(self.id);
  const applicants = [];
  for (let i = 0; i < MAX_APPLICATIONS + 2; i += 1) {
    applicants.push(add(player(3200000 + i, `Wanderer${i}`, 90000 + 1000 * i, 2000 + i, 900 + i)));
  }

  const now = Date.now();
  const alliances = new Map();
  const alliance = (id, acronym, name, status, giftLevel, countryCode, members) => {
    const a = { id, acronym, name, status, giftLevel, members: new Set(), invites: new Map(),
      applications: new Map() };
    if (countryCode !== undefined) a.countryCode = countryCode;
    alliances.set(id, a);
    for (const [p, rank] of members) { a.members.add(p.id); p.allianceId = id; p.rank = rank; }
    return a;
  };
  const own = alliance(Number(me.allianceId) || 3107, String(me.allianceAcronym || 'WLF'),
    'Wolves of the North', 'join', 6, 'NO', [[allies[0], 5], [self, Number(me.allianceRank) || 4],
      [allies[1], 4], [allies[2], 3], [allies[3], 2], [allies[4], 1], [allies[5], 1]]);
  own.invites.set(seraphine.id, { from: allies[1].id, expireAt: now + 90 * 1000 });
  own.invites.set(knightRider.id, { from: allies[0].id, expireAt: now - 600 * 1000 });
  for (const a of applicants.slice(0, MAX_APPLICATIONS)) own.applications.set(a.id, {});
  alliance(4410, 'RED', 'Red Banner', 'open', 3, 'GB', [[ironFist, 5], [nightRaven, 3], [duke, 1]]);
  const owls = alliance(5120, 'OWL', 'Night Owls', 'closed', 1, undefined, [[crimson, 5]]);
  owls.invites.set(self.id, { from: crimson.id, expireAt: now + 12 * 3600 * 1000 });
  const elks = alliance(5230, 'ELK', 'Elk Riders', 'join', 2, '', [[valkyrie, 5]]);
  for (const a of applicants.slice(2)) elks.applications.set(a.id, {});
  alliance(5340, 'FOX', 'Silver Foxes', 'join', 4, 'FR', [[lothar, 5]]);
  // More alliances, so the join list runs past one screen; each led by a player of its own.
  [['BER', 'Iron Bears', 'join'], ['HWK', 'Hawks of Dawn', 'open'], ['STG', 'Stag Lords', 'closed'],
    ['LYN', 'Lynx Pack', 'open'], ['BOA', 'Boar Guard', 'join'], ['RAV', 'Raven Court', 'open'],
    ['CRW', 'Crow Watch', 'join'], ['ELM', 'Elm Wardens', 'closed']].forEach(([acronym, name, status], i) => {
    const leader = add(player(3300000 + i, `${name.split(' ')[0]}Lord`, 800000 - 40000 * i, 3000 + i,
      1200 + i));
    alliance(6000 + i, acronym, name, status, 1 + (i % 5), 'IT', [[leader, 5]]);
  });

  return { id: key(session), app, session: { frontendId: session.frontendId, id: session.id },
    self, players, alliances, nextAllianceId: 9001, king: false };
}

// The connection's world, made on first use.
function of(app, session) {
  const id = key(session);
  let world = worlds.get(id);
  if (world) return world;
  if (worlds.size >= MAX_WORLDS) worlds.delete(worlds.keys().next().value);
  world = makeWorld(app, session);
  worlds.set(id, world);
  return world;
}

// --- replies

const ok = (msg) => ({ code: 200, msg: msg || {} });
const refused = (errorMessage) => ({ code: 500, msg: { errorMessage } });

function number(value) {
  const n = Number(value);
  return typeof value !== 'boolean' && value !== null && value !== '' && Number.isInteger(n) ? n : null;
}

function text(value) {
  return typeof value === 'string' ? value : null;
}

function allianceOf(world, p) {
  return p && p.allianceId ? world.alliances.get(p.allianceId) : undefined;
}

function leaderOf(world, a) {
  for (const id of a.members) {
    const p = world.players.get(id);
    if (p && p.rank === 5) return p;
  }
  return undefined;
}

function allianceJson(world, a) {
  const leader = leaderOf(world, a);
  let power = 0;
  for (const id of a.members) power += (world.players.get(id) || {}).power || 0;
  const json = { id: a.id, acronym: a.acronym, name: a.name, members_count: a.members.size,
    members_power: String(power), leader_name: leader ? leader.name : '',
    leader_id: leader ? leader.id : null, status: a.status, giftLevel: a.giftLevel };
  if (a.countryCode !== undefined) json.countryCode = a.countryCode;
  return json;
}

function memberJson(world, p) {
  const k = kingdomOf(p);
  const a = allianceOf(world, p);
  return { user_id: p.id, name: p.name, power: p.power, rank: p.rank, avatarId: p.avatarId,
    displayedX: p.x % KINGDOM_WIDTH, displayedY: p.y % KINGDOM_HEIGHT, realK: k,
    last_seen: p.lastSeen, countryCode: p.countryCode, allianceStatus: a ? a.status : '',
    allianceId: p.allianceId, side: p.side };
}

function playerRow(p) {
  return { id: p.id, name: p.name, power: p.power, troopsDestroyed: p.troopsDestroyed,
    coordinates: p.y * GRID + p.x };
}

// The user record the login reply carries, with the player's membership and castle now.
function userRecord(world) {
  const me = Object.assign(data.copy(user()), {
    allianceId: world.self.allianceId,
    allianceAcronym: (allianceOf(world, world.self) || {}).acronym || '',
    allianceRank: world.self.rank,
    x: world.self.x,
    y: world.self.y,
    k: kingdomOf(world.self),
  });
  return me;
}

// The player's castle moved to (x, y) on the world grid (a teleport): "onRefreshUser" with the
// new place, pushed at once; `done` runs once the connector has it.
function moveCastle(app, session, x, y, done) {
  const world = of(app, session);
  world.self.x = x;
  world.self.y = y;
  city.push(city.of(app, session), 'onRefreshUser', { user: userRecord(world) }, done);
}

// After the reply, which the routes give first.
function pushUser(world) {
  const message = { user: userRecord(world) };
  setImmediate(() => city.push(city.of(world.app, world.session), 'onRefreshUser', message));
}

function enter(world, p, a, rank) {
  a.members.add(p.id);
  p.allianceId = a.id;
  p.rank = rank;
  a.invites.delete(p.id);
  a.applications.delete(p.id);
  if (p === world.self) pushUser(world);
}

function quit(world, p) {
  const a = allianceOf(world, p);
  if (a) a.members.delete(p.id);
  p.allianceId = 0;
  p.rank = 0;
  if (p === world.self) pushUser(world);
}

// The player's alliance and rank, when the player holds at least `rank`.
function managing(world, rank) {
  const a = allianceOf(world, world.self);
  if (!a) return { error: refused('Player is not in an alliance') };
  if (world.self.rank < rank) return { error: refused('Not allowed for your rank') };
  return { a };
}

const validName = (s) => /^[a-zA-Z0-9_ ]+$/.test(s);
const same = (a, b) => a.toLowerCase() === b.toLowerCase();

function taken(world, field, value) {
  for (const a of world.alliances.values()) if (same(a[field], value)) return true;
  return false;
}

// --- the membership routes

function getAlliance(world) {
  const a = allianceOf(world, world.self);
  return ok(a ? { alliance: allianceJson(world, a) } : {});
}

function getAllianceMembers(world) {
  const a = allianceOf(world, world.self);
  if (!a) return refused('Player is not in an alliance');
  const members = [...a.members].map((id) => world.players.get(id))
    .sort((x, y) => y.rank - x.rank || y.power - x.power)
    .map((p) => memberJson(world, p));
  return ok({ members });
}

function getAlliances(world, search) {
  const own = world.self.allianceId;
  const wanted = search === undefined ? null : search.toLowerCase();
  const alliances = [...world.alliances.values()]
    .filter((a) => a.id !== own)
    .filter((a) => wanted === null || a.name.toLowerCase().includes(wanted) ||
      a.acronym.toLowerCase().includes(wanted))
    .map((a) => allianceJson(world, a));
  return ok({ alliances });
}

function getByName(world, msg) {
  const name = text(msg.name);
  if (name === null) return refused('name is missing');
  return getAlliances(world, name);
}

function checkName(world, msg) {
  const name = text(msg.name);
  if (name === null) return refused('name is missing');
  return ok({ nameTaken: taken(world, 'name', name.trim()) });
}

function checkAcronym(world, msg) {
  const acronym = text(msg.acronym);
  if (acronym === null) return refused('acronym is missing');
  return ok({ acronymTaken: taken(world, 'acronym', acronym.trim()) });
}

function createAlliance(world, msg) {
  const name = text(msg.name);
  const acronym = text(msg.acronym);
  if (name === null || acronym === null) return refused('name and acronym are needed');
  if (world.self.allianceId) return refused(TEXT.inAlliance);
  if (name.length < 3 || name.length > 20 || acronym.length !== 3 || !validName(name) ||
      !validName(acronym)) {
    return refused('Invalid alliance name or acronym');
  }
  if (taken(world, 'name', name) || taken(world, 'acronym', acronym)) {
    return refused(`ER_DUP_ENTRY: Duplicate entry '${acronym}'`);
  }
  const id = world.nextAllianceId;
  world.nextAllianceId += 1;
  const a = { id, acronym, name, status: 'open', giftLevel: 1, countryCode: 'XX',
    members: new Set(), invites: new Map(), applications: new Map() };
  world.alliances.set(id, a);
  enter(world, world.self, a, 5);
  return ok({ alliance: allianceJson(world, a) });
}

function join(world, msg) {
  let a;
  if (msg.allianceAcronym !== undefined) {
    const acronym = text(msg.allianceAcronym);
    a = acronym === null ? undefined
      : [...world.alliances.values()].find((x) => same(x.acronym, acronym));
  } else {
    a = world.alliances.get(number(msg.id));
  }
  if (world.self.allianceId) return refused(TEXT.inAlliance);
  if (!a) return refused('Alliance not found');
  if (a.status !== 'open') return refused('Alliance is not open');
  if (a.members.size >= MAX_MEMBERS) return refused('Alliance is full');
  enter(world, world.self, a, 1);
  return ok();
}

function leave(world) {
  const a = allianceOf(world, world.self);
  if (!a) return refused('Player is not in an alliance');
  if (world.king) return refused(TEXT.king);
  if (world.self.rank === 5) {
    if (a.members.size > 1) return refused('The leader must hand over the alliance first');
    world.alliances.delete(a.id);
  }
  quit(world, world.self);
  return ok();
}

// --- the management routes

function kick(world, msg) {
  const { a, error } = managing(world, 4);
  if (error) return error;
  const target = world.players.get(number(msg.memberId));
  if (!target || !a.members.has(target.id) || target === world.self) return refused('Not a member');
  if (world.self.rank !== 5 && target.rank > 3) return refused('Not allowed for your rank');
  quit(world, target);
  return ok();
}

function setUserRank(world, msg) {
  const { a, error } = managing(world, 3);
  if (error) return error;
  const target = world.players.get(number(msg.memberId));
  const rank = number(msg.newRank);
  if (!target || !a.members.has(target.id) || target === world.self) return refused('Not a member');
  if (rank === null || rank < 1 || rank > 5) return refused('Invalid rank');
  const mine = world.self.rank;
  if (rank === 5) {
    // The leadership transfer: the leader becomes a rank 4 member.
    if (mine !== 5) return refused('Only the leader can transfer the leadership');
    target.rank = 5;
    world.self.rank = 4;
    pushUser(world);
    return ok();
  }
  if (target.rank >= mine || rank >= mine) return refused('Not allowed for your rank');
  target.rank = rank;
  return ok();
}

function setStatus(world, msg) {
  const { a, error } = managing(world, 4);
  if (error) return error;
  const status = text(msg.status);
  if (!['open', 'join', 'closed'].includes(status)) return refused('Invalid status');
  a.status = status;
  return ok();
}

function invites(world) {
  const { a, error } = managing(world, 4);
  if (error) return error;
  const rows = [...a.invites].map(([id, invite]) => {
    const from = world.players.get(invite.from);
    return Object.assign(playerRow(world.players.get(id)), {
      alliance_member_name: from ? from.name : '', alliance_member_id: invite.from,
      expireAt: new Date(invite.expireAt).toISOString() });
  });
  return ok({ invites: rows });
}

function applications(world) {
  const { a, error } = managing(world, 4);
  if (error) return error;
  return ok({ applications: [...a.applications.keys()].map((id) => playerRow(world.players.get(id))) });
}

function allianceManagement(world, msg) {
  const { a, error } = managing(world, 4);
  if (error) return error;
  const target = world.players.get(number(msg.userId));
  if (!target) return refused('Player not found');
  switch (msg.action) {
    case 'invite':
      if (target.blocked.has(world.self.id)) return refused(TEXT.blocked);
      if (target.allianceId) return refused(TEXT.inAlliance);
      if (!a.invites.has(target.id) && a.invites.size >= MAX_INVITES) return refused(TEXT.invitesFull);
      if (a.members.size >= MAX_MEMBERS) return refused(TEXT.membersFull);
      a.invites.set(target.id, { from: world.self.id, expireAt: Date.now() + INVITE_SECONDS * 1000 });
      return ok();
    case 'accept':
      if (!a.applications.has(target.id)) return refused('Application not found');
      if (target.allianceId) { a.applications.delete(target.id); return refused(TEXT.inAlliance); }
      if (a.members.size >= MAX_MEMBERS) return refused('Alliance is full');
      enter(world, target, a, 1);
      return ok();
    case 'reject':
      if (!a.applications.delete(target.id)) return refused('Application not found');
      return ok();
    case 'cancel':
      if (!a.invites.delete(target.id)) return refused('Invitation not found');
      return ok();
    default:
      return refused('Unknown action');
  }
}

function playerManagement(world, msg) {
  const a = world.alliances.get(number(msg.allianceId));
  const me = world.self;
  switch (msg.action) {
    case 'apply':
      if (me.allianceId) return refused(TEXT.inAlliance);
      if (!a) return refused('Alliance not found');
      if (a.status !== 'join') return refused('Alliance does not take applications');
      if (!a.applications.has(me.id) && a.applications.size >= MAX_APPLICATIONS) {
        return refused(TEXT.applicationsFull);
      }
      a.applications.set(me.id, {});
      return ok();
    case 'accept':
      if (me.allianceId) return refused(TEXT.inAlliance);
      if (!a || !a.invites.has(me.id)) return refused('Invitation not found');
      if (a.members.size >= MAX_MEMBERS) return refused('Alliance is full');
      enter(world, me, a, 1);
      return ok();
    case 'reject':
      if (!a || !a.invites.delete(me.id)) return refused('Invitation not found');
      return ok();
    default:
      return refused('Unknown action');
  }
}

const ROUTES = {
  'city.cityHandler.getAlliance': getAlliance,
  'city.cityHandler.getAllianceMembers': getAllianceMembers,
  'city.cityHandler.getAlliances': (world) => getAlliances(world),
  'city.allianceHandler.getByName': getByName,
  'city.allianceHandler.checkName': checkName,
  'city.allianceHandler.checkAcronym': checkAcronym,
  'city.allianceHandler.createAlliance': createAlliance,
  'city.allianceHandler.join': join,
  'city.allianceHandler.leave': leave,
  'city.allianceHandler.kick': kick,
  'city.allianceHandler.setUserRank': setUserRank,
  'city.allianceHandler.setStatus': setStatus,
  'city.allianceHandler.invites': invites,
  'city.allianceHandler.applications': applications,
  'city.allianceHandler.allianceManagement': allianceManagement,
  'city.allianceHandler.playerManagement': playerManagement,
};

// A route's reply for the connection: the scripted one when a test set it, else the world's (a
// throw inside becomes {"code": 500}). The request is kept for city.testHandler.lastRequest.
function answer(app, session, route, msg) {
  const world = of(app, session);
  const state = city.of(app, session);
  city.record(state, route, msg);
  const scripted = city.scripted(state, route);
  if (scripted !== undefined) return scripted;
  try {
    return ROUTES[route](world, msg || {});
  } catch (err) {
    console.error(`[alliance] ${route} failed: ${err.stack || err}`);
    return { code: 500 };
  }
}

// Whether the connection's player holds the wonder's King title (which forbids leaving).
function crown(app, session, king) {
  of(app, session).king = king === true;
}

// The player is put out of its alliance (by its leader), with the user push; the alliance's id,
// or null outside an alliance.
function expel(app, session) {
  const world = of(app, session);
  const a = allianceOf(world, world.self);
  if (!a) return null;
  quit(world, world.self);
  return a.id;
}

// The player takes the lead of its alliance, the leader stepping down to rank 4, with the user
// push; the alliance's id, or null outside an alliance.
function lead(app, session) {
  const world = of(app, session);
  const a = allianceOf(world, world.self);
  if (!a) return null;
  const leader = leaderOf(world, a);
  if (leader && leader !== world.self) leader.rank = 4;
  world.self.rank = 5;
  pushUser(world);
  return a.id;
}

module.exports = { of, answer, crown, expel, lead, moveCastle, ROUTES: Object.keys(ROUTES), TEXT };
