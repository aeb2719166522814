'use strict';
// The login data, canned (data/initGame.json and data/postInitGame.json), and the city's
// construction queue, embassy, help requests and item uses on the state of the client's
// connection (lib/city.js, lib/items.js), its quests (lib/quests.js) and the alliance fetches
// (lib/alliance.js). A test may script the next reply of a route (city.testHandler.scriptReply).

const alliance = require('../../../../lib/alliance');
const data = require('../../../../lib/data');
const city = require('../../../../lib/city');
const help = require('../../../../lib/help');
const knights = require('../../../../lib/knights');
const quests = require('../../../../lib/quests');
const dailyBonus = require('../../../../lib/dailyBonus');
const dailyTasks = require('../../../../lib/dailyTasks');
const goldGifts = require('../../../../lib/goldGifts');
const items = require('../../../../lib/items');
const blackMarket = require('../../../../lib/blackMarket');
const subscriptions = require('../../../../lib/subscriptions');
const marches = require('../../../../lib/marches');
const rallies = require('../../../../lib/rallies');
const reinforcements = require('../../../../lib/reinforcements');
const training = require('../../../../lib/training');
const healing = require('../../../../lib/healing');
const skills = require('../../../../lib/skills');
const reports = require('../../../../lib/reports');
const mail = require('../../../../lib/mail');
const presets = require('../../../../lib/presets');
const teleport = require('../../../../lib/teleport');
const leaderboards = require('../../../../lib/leaderboards');
const profile = require('../../../../lib/profile');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

const FAIL = { code: 500 };

function int(value) {
  const n = Number(value);
  return Number.isInteger(n) ? n : NaN;
}

const isTile = (tile) => Number.isInteger(tile) && tile >= 0 && tile < city.CITY_TILES;
const isType = (type) => Number.isInteger(type) && type >= 1 && type <= 17;
const isSlot = (slot) => slot === 1 || slot === 2;

// The reply a test scripted for the route, else `answer()`; the request is kept for
// city.testHandler.lastRequest.
const reply = city.reply;

// Request: {"configMd5"}. Reply: {"code": 200, "msg": init data}, after ZOLT_INIT_DELAY_MS
// (run.js --init-delay-ms) when set; then the city quests ("onRefreshQuests").
const INIT_DELAY_MS = Number(process.env.ZOLT_INIT_DELAY_MS || 0);
Handler.prototype.initGame = function (msg, session, next) {
  const reply = data.copy(data.initGame);
  const state = city.of(this.app, session);
  dailyBonus.intoInitGame(state, reply);
  goldGifts.intoInitGame(state, reply);
  const answer = () => {
    next(null, reply);
    setImmediate(() => quests.afterInitGame(state));
  };
  if (INIT_DELAY_MS > 0) setTimeout(answer, INIT_DELAY_MS);
  else answer();
};

// Request: {}. Reply: {"code": 200, "msg": post-init data}.
Handler.prototype.postInitGame = function (msg, session, next) {
  next(null, data.copy(data.postInitGame));
};

// Request: {"tile_id", "type_id", "slot"}. A free slot and a tile that is empty or holds that
// type: {"code": 200, "msg": {"upgradeTimer": {...}}}, the next level taking its configured time
// (then the finish is pushed when it runs out); otherwise {"code": 500}.
Handler.prototype.startUpgrade = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.startUpgrade', msg, next, () => {
    const tile = int(msg.tile_id);
    const type = int(msg.type_id);
    const slot = int(msg.slot);
    if (!isTile(tile) || !isType(type) || !isSlot(slot) || state.slots[slot]) return FAIL;
    const standing = state.buildings[tile];
    if (standing && standing.type !== type) return FAIL;
    const level = standing ? standing.level + 1 : 1;
    const seconds = city.timeOf(type, level);
    const timer = city.install(state, slot, {
      tile_id: tile, type_id: type, level, time_left: seconds, real_time: seconds,
    });
    return { code: 200, msg: { upgradeTimer: city.timerObject(timer) } };
  });
};

// Request: {"tile_id", "type_id", "level", "realTime"}. Reply: {"code": 200, "msg": {"building":
// {"tile_id", "type_id", "level"}}}; {"code": 500} for a tile, type or level out of range.
Handler.prototype.instantBuild = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.instantBuild', msg, next, () => {
    const tile = int(msg.tile_id);
    const type = int(msg.type_id);
    const level = int(msg.level);
    if (!isTile(tile) || !isType(type) || !(level >= 1 && level <= 30)) return FAIL;
    state.buildings[tile] = { type, level };
    return { code: 200, msg: { building: { tile_id: tile, type_id: type, level } } };
  });
};

// Request: {"tileId"}. A building the table lets go: {"code": 200, "msg": {}}; else 500.
Handler.prototype.instantDemolish = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.instantDemolish', msg, next, () => {
    const tile = int(msg.tileId);
    const standing = isTile(tile) ? state.buildings[tile] : null;
    if (!standing || !city.canDemolish(standing.type)) return FAIL;
    state.buildings[tile] = null;
    return { code: 200, msg: {} };
  });
};

// Request: {"slot"} (a construction) or {} (any other timer). Reply: {"code": 200, "msg": {}};
// a construction's slot then finishes at once (its finish is pushed). A slot without a timer:
// {"code": 500}.
Handler.prototype.useFreeSpeedUp = function (msg, session, next) {
  const state = city.of(this.app, session);
  const slot = msg.slot === undefined ? undefined : int(msg.slot);
  let finishes = false;
  reply(state, 'city.cityHandler.useFreeSpeedUp', msg, next, () => {
    if (slot === undefined) return { code: 200, msg: {} };
    if (!isSlot(slot) || !state.slots[slot]) return FAIL;
    finishes = true;
    return { code: 200, msg: {} };
  });
  if (finishes) setImmediate(() => city.finish(state, slot));
};

// Request: {"type"}. A running construction ("upgrade", "upgrade2") takes the castle level's
// alliance help: {"code": 200, "msg": {"helps_requested": n}}, then the player's own
// "onHelpRequest" for it; any other type {"code": 500}.
Handler.prototype.requestHelp = function (msg, session, next) {
  const state = city.of(this.app, session);
  let asked = null;
  reply(state, 'city.cityHandler.requestHelp', msg, next, () => {
    const slot = msg.type === 'upgrade' ? 1 : msg.type === 'upgrade2' ? 2 : 0;
    const timer = slot ? state.slots[slot] : null;
    if (!timer) return FAIL;
    const castle = state.buildings[0];
    const row = castle ? city.levelOf(1, castle.level) : null;
    timer.helps_requested = row && Number.isInteger(row.maxAllianceHelp) ? row.maxAllianceHelp : 5;
    asked = timer;
    return { code: 200, msg: { helps_requested: timer.helps_requested } };
  });
  if (asked) setImmediate(() => help.pushOwnRequest(state, msg.type, asked));
};

// Request: {"helpRequests": [entries]}. Reply: {"code": 200, "msg": {}}, then
// "onRefreshAlliancePoints" {"total", "pointsFromHelping"}, each entry of another player earning
// lib/help.js's points; "helpRequests" not an array: {"code": 500}.
Handler.prototype.helpAll = function (msg, session, next) {
  const state = city.of(this.app, session);
  let helped = null;
  reply(state, 'city.cityHandler.helpAll', msg, next, () => {
    if (!Array.isArray(msg.helpRequests)) return FAIL;
    helped = msg.helpRequests;
    return { code: 200, msg: {} };
  });
  if (helped) setImmediate(() => help.helpAll(state, helped));
};

// Request: {}. Reply: {"code": 200, "msg": {}}, then "onReinforcementsReleased" with the embassy
// emptied of the troops it received.
Handler.prototype.releaseReinforcements = function (msg, session, next) {
  const state = city.of(this.app, session);
  let released = false;
  reply(state, 'city.cityHandler.releaseReinforcements', msg, next, () => {
    released = true;
    return { code: 200, msg: {} };
  });
  if (!released) return;
  const embassy = state.embassy || { level: 0, troopCapacity: 0 };
  const reinforcements = embassy.reinforcements || {};
  const totals = embassy.totalReinforcements || {};
  state.embassy = {
    level: embassy.level, troopCapacity: embassy.troopCapacity,
    reinforcements: { received: {}, sent: reinforcements.sent || {} },
    totalReinforcements: { received: 0, sent: totals.sent || 0 },
  };
  setImmediate(() => city.push(state, 'onReinforcementsReleased', data.copy(state.embassy)));
};

// Request: {"x", "y"}. The canned embassy of the castle there: {"code": 200, "msg": {"level",
// "troopCapacity", "reinforcements", "totalReinforcements"}}; another castle: {"code": 500}
// (lib/reinforcements.js).
Handler.prototype.getTargetEmbassy = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.getTargetEmbassy', msg, next, () => reinforcements.targetEmbassy(msg));
};

// Request: {"playerId"} or {"kingdomId"}. A standing reinforcement: {"code": 200, "msg": {}},
// then "onRefreshReinforcementsSent" with "troopCount" 0; otherwise {"code": 500}.
Handler.prototype.recallReinforcements = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.recallReinforcements', msg, next, () => reinforcements.recall(state, msg));
};

// The eight quest routes (lib/quests.js): the start and collect of the daily, alliance and VIP
// quests, and the collect and skip of a city quest.
quests.addRoutes(Handler.prototype, reply);

// The three daily-task routes (lib/dailyTasks.js): a task collected, a chest collected, the
// tasks reset.
dailyTasks.addRoutes(Handler.prototype, reply);

// Request: {"id", "amount"?, "spendGold"?, ...the variant's keys}. An owned use, or a bought one
// within the gold: {"code": 200, "msg": {}}, then the items push (and the gold push); otherwise
// {"code": 500} (lib/items.js).
// A march recall ({"id", "marchId", "spendGold"?}) that the item use allows also turns a march
// this connection started back, a march speed-up ({"id", "marchId", "speedUpType":
// "marchSpeedUp"}) makes it arrive sooner (lib/marches.js); a teleport ({"id", "destination"})
// moves the castle there, a random teleport ({"id"}) to a place the server draws
// (lib/teleport.js).
// A march preset reset item ({"id", "slot"}) empties that slot, answered 200 whether or not the
// connection owns one (the login inventory holds none; an owned one is taken), or 500 for the
// slot the test data marks (lib/presets.js).
Handler.prototype.useItem = function (msg, session, next) {
  const state = city.of(this.app, session);
  if (msg.destination !== undefined) {
    // A teleport answers once its user push is on its way (lib/teleport.js).
    city.record(state, 'city.cityHandler.useItem', msg);
    const once = city.scripted(state, 'city.cityHandler.useItem');
    if (once !== undefined) return next(null, once);
    return teleport.use(state, msg, this.app, session, (answer) => next(null, answer));
  }
  if (teleport.isRandom(msg.id)) {
    // A random teleport answers once its user push is on its way, as a targeted one.
    city.record(state, 'city.cityHandler.useItem', msg);
    const once = city.scripted(state, 'city.cityHandler.useItem');
    if (once !== undefined) return next(null, once);
    return teleport.useRandom(state, msg, this.app, session, (answer) => next(null, answer));
  }
  reply(state, 'city.cityHandler.useItem', msg, next, () => {
    if (msg.slot !== undefined && items.categoryOf(msg.id) === 'resetMarchPreset') {
      const reset = presets.reset(state, msg);
      if (reset.code === 200) items.take(state, msg.id);
      return reset;
    }
    const used = items.use(state, msg).reply;
    if (used.code === 200 && msg.marchId !== undefined) {
      if (msg.speedUpType === 'marchSpeedUp') marches.speedUp(state, msg, items.recordOf(msg.id).multiplier);
      else marches.recall(state, msg);
    }
    // A rename item carries the new name, which the user push brings.
    if (used.code === 200 && typeof msg.name === 'string' &&
        items.categoryOf(msg.id) === 'changeName') profile.change(state, { name: msg.name });
    return used;
  });
};

// Request: {"skills": {skill id: "points"}}. Points within the hero's unplaced ones: {"code": 200,
// "msg": {}}, then "onRefreshHero" with the hero's new "skills" and "sp"; more than it has, an
// unknown skill or a bad body: {"code": 500} (lib/skills.js).
// A test may have the hero pushed first (city.testHandler.scriptReply "pushFirst"), as when the
// server sends the hero again while a send is on its way.
Handler.prototype.useHeroSkillPoints = function (msg, session, next) {
  const route = 'city.cityHandler.useHeroSkillPoints';
  const state = city.of(this.app, session);
  const answer = () => reply(state, route, msg, next, () => skills.addPoints(state, msg));
  if (!city.takePushFirst(state, route)) return answer();
  skills.pushHeroNow(state, answer);
};

// The player whose marches these are: the canned one of the login data, whose "id" the client
// knows its own marches by (the session is bound to its "_id", which is no number).
const marcher = () => {
  const user = data.entry.default.msg.user;
  return { id: user.id, name: user.name };
};

// Request: the march's body. Reply: {"code": 200, "msg": {}}, then "onRefreshMarch" and "onMap"
// {"refreshMarch"} with the new march; a refused target or a bad body: {"code": 500} (lib/marches.js).
Handler.prototype.startMarch = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.startMarch', msg, next,
    () => marches.start(state, msg, marcher(session)));
};

// Request: {"minutes", "troops", "x", "y", "usedAutoSelect", "useHero"?}. Reply: {"code": 200,
// "msg": {}}, then "onRefreshRally" with the player's new rally and "onRefreshRallyMember" with
// the player's entry; minutes outside 5, 15, 30, 60 and 480: {"code": 500} (lib/rallies.js).
Handler.prototype.startRally = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.startRally', msg, next, () => rallies.start(state, msg));
};

// Request: {}. Reply: {"code": 200, "msg": {}}, then "onRefreshRally" with "cancelled" and the
// player as "owner" (lib/rallies.js).
Handler.prototype.cancelRally = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.cancelRally', msg, next, () => rallies.cancel(state));
};

// Request: {"gatheringId"}. Reply: {"code": 200, "msg": {}}, then "onFinishGathering" and the
// march home (lib/marches.js).
Handler.prototype.goHome = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.goHome', msg, next,
    () => marches.goHome(state, msg, marcher(session)));
};

// Request: {"speedUpType"}. A watched video's cut of that timer: {"code": 200, "msg": {}}, then
// the shortened construction or research (lib/items.js).
Handler.prototype.rewardVideoAdd = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.rewardVideoAdd', msg, next, () => items.rewardVideo(state, msg).reply);
};

// Request: {"pushNotificationSettings": {"<item id>": "off" | "textOnly" | "on"}}: the player's
// push-notification choices, only recorded: {"code": 200, "msg": {}}.
Handler.prototype.changePushNotificationSettings = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.changePushNotificationSettings', msg, next,
    () => ({ code: 200, msg: {} }));
};

// Request: {"side"}: 1 (North) or 2 (South): {"code": 200, "msg": {}}, then "onRefreshUser" with
// the login's user record on that side; any other side: {"code": 500}.
Handler.prototype.setSide = function (msg, session, next) {
  const state = city.of(this.app, session);
  const side = msg && msg.side;
  reply(state, 'city.cityHandler.setSide', msg, next, () => {
    if (side !== 1 && side !== 2) return { code: 500 };
    const user = Object.assign(data.copy(((data.entry.default || {}).msg || {}).user || {}),
      { side });
    setImmediate(() => city.push(state, 'onRefreshUser', { user }));
    return { code: 200, msg: {} };
  });
};

// --- the profile (lib/profile.js); each scriptable (city.testHandler.scriptReply)

// Request: {"name"}: 1 to 12 characters: {"code": 200, "msg": {}}, then "onRefreshUser" with the
// new name; "Taken": {"code": 500, "msg": {"errorMessage": "Name taken"}}; else {"code": 500}.
Handler.prototype.changePlayerName = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.changePlayerName', msg, next, () => profile.changeName(state, msg));
};

// Request: {"avatarId"}: a number (type + side x 100): {"code": 200, "msg": {}}, then
// "onRefreshUser" with it; anything else {"code": 500}.
Handler.prototype.changePlayerAvatar = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.changePlayerAvatar', msg, next,
    () => profile.changeAvatar(state, msg));
};

// Request: {"code"}: two upper-case letters: {"code": 200, "msg": {}}; else {"code": 500}.
Handler.prototype.setCountryCode = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.setCountryCode', msg, next,
    () => profile.setCountryCode(state, msg, true));
};

// Request: {"items"?: [{"id", "amount"}], "buyItems"?: [{"id", "amount"}]}: the owned items used
// and the bought ones used at once, all or nothing (lib/items.js).
Handler.prototype.useItems = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.useItems', msg, next, () => items.useSeveral(state, msg).reply);
};

// Request: {}. The secret gift once its time is up: {"code": 200, "msg": {"secretGift": {"itemId",
// "timeLeft"}}} (the next gift), the item added and pushed; before: {"code": 500}.
// The daily login reward (lib/dailyBonus.js): today's reward collected once.
Handler.prototype.collectDailyBonus = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.collectDailyBonus', msg, next, () => dailyBonus.collect(state));
};

Handler.prototype.collectSecretGift = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.collectSecretGift', msg, next,
    () => blackMarket.collectSecretGift(state));
};

// Request: {"packId": decimal text}. A held subscription whose chest is not collected yet:
// {"code": 200, "msg": {}}, the chest marked collected; a chest already collected or a pack not
// held: {"code": 500} (lib/subscriptions.js).
Handler.prototype.collectDailySubscription = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.collectDailySubscription', msg, next,
    () => subscriptions.collect(state, msg));
};

// The alliance fetches, from the connection's alliance world (lib/alliance.js): {} ->
// {"alliance"} (none outside an alliance), {"members"} (500 outside one), {"alliances"} (every
// alliance but the player's own).
for (const name of ['getAlliance', 'getAllianceMembers', 'getAlliances']) {
  Handler.prototype[name] = function (msg, session, next) {
    next(null, alliance.answer(this.app, session, `city.cityHandler.${name}`, msg));
  };
}

// Request: {"tier", "type", "amount"}. A configured troop, a positive amount and no batch running:
// {"code": 200}, then "onRefreshTrainTimer" with the batch's timer; when it runs out
// "onFinishTrainTimer" and "onRefreshTroops" with the new counts. Otherwise {"code": 500}
// (lib/training.js).
Handler.prototype.startTrain = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.startTrain', msg, next, () => training.start(state, msg, city.push));
};

// Request: {"troops": the selection's text {"tier": {"type": "count"}}, "instant": a boolean}.
// Counts of configured troops within the injured ones: {"code": 200}, then
// "onRefreshHealTroopsTimer" with the batch's timer and "onRefreshTroopsInjured" with what stays
// injured; when it runs out "onFinishHealTroopsTimer" (an instant heal: the injured troops and the
// finish at once). Otherwise {"code": 500} (lib/healing.js).
Handler.prototype.startHeal = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.startHeal', msg, next, () => healing.start(state, msg, city.push));
};

// Request: {"knightId"}. Reply: {"code": 200, "msg": {}}, then "onRefreshGold" and
// "onRefreshKnight" {"knight": {"id", "finishAt"}}; {"code": 500} for an unknown knight, while
// a knight is hired or when the gold is short (lib/knights.js).
Handler.prototype.hireKnight = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.hireKnight', msg, next, () => knights.hire(state, int(msg.knightId)));
};

// Request: {}. Reply: {"code": 200, "msg": {"conversations": {...}, "systemMessages": {...}}},
// the connection's mail (lib/mail.js: data/mail.json and what the tests changed).
Handler.prototype.getInbox = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.getInbox', msg, next, () => mail.inbox(state));
};

// Request: {}. Reply: {"code": 200, "msg": {"reports": [...]}}, the connection's reports
// (lib/reports.js: data/reports.json and the ones a test pushed), oldest first.
Handler.prototype.getReports = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.getReports', msg, next, () => reports.list(state));
};

// Request: {}. Reply: {"code": 200, "msg": {"faq": []}}: the test user has no frequently asked
// questions; a test scripts a list (city.testHandler.scriptReply).
Handler.prototype.getFaq = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.getFaq', msg, next, () => ({ code: 200, msg: { faq: [] } }));
};

// Request: {}. Reply: {"code": 200, "msg": {"events": [...]}}, the player's finished events; and
// the kingdom-against-kingdom ones (lib/leaderboards.js).
Handler.prototype.getEventsHistory = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.getEventsHistory', msg, next, () => leaderboards.history('user'));
};
Handler.prototype.getKingdomEventsHistory = function (msg, session, next) {
  const state = city.of(this.app, session);
  reply(state, 'city.cityHandler.getKingdomEventsHistory', msg, next,
    () => leaderboards.history('kingdom'));
};
