'use strict';
// Routes that let a test drive the city backend of its connection: the construction and quest
// pushes on demand, the next reply of a city route and the quests it refuses.

const alliance = require('../../../../lib/alliance');
const blackMarket = require('../../../../lib/blackMarket');
const city = require('../../../../lib/city');
const dailyBonus = require('../../../../lib/dailyBonus');
const data = require('../../../../lib/data');
const eventMembers = require('../../../../lib/eventMembers');
const gifts = require('../../../../lib/gifts');
const goldGifts = require('../../../../lib/goldGifts');
const help = require('../../../../lib/help');
const heroes = require('../../../../lib/heroes');
const knights = require('../../../../lib/knights');
const marches = require('../../../../lib/marches');
const quests = require('../../../../lib/quests');
const research = require('../../../../lib/research');
const subscriptions = require('../../../../lib/subscriptions');
const training = require('../../../../lib/training');
const wonder = require('../../../../lib/wonder');
const healing = require('../../../../lib/healing');
const reports = require('../../../../lib/reports');
const mail = require('../../../../lib/mail');
const leaderboards = require('../../../../lib/leaderboards');
const accountLinks = require('../../../../lib/accountLinks');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

const PUSH_ROUTES = ['onRefreshUpgradeTimer', 'onUpgradeTimerFinished', 'onRefreshUpgrade2Timer',
  'onUpgrade2TimerFinished'];
const SCRIPTABLE = ['city.cityHandler.startUpgrade', 'city.cityHandler.instantBuild',
  'city.cityHandler.instantDemolish', 'city.cityHandler.useFreeSpeedUp',
  'city.cityHandler.requestHelp', 'city.cityHandler.helpAll',
  'city.cityHandler.releaseReinforcements', 'city.cityHandler.startRally',
  'city.cityHandler.getTargetEmbassy', 'city.cityHandler.recallReinforcements',
  'city.cityHandler.cancelRally', 'city.cityHandler.setSide',
  'city.blackMarketHandler.init', 'city.blackMarketHandler.purchaseItem',
  'city.blackMarketHandler.refresh', 'city.cityHandler.collectSecretGift',
  'city.cityHandler.collectDailySubscription',
  'city.cityHandler.collectQuest', 'city.cityHandler.skipQuest',
  'city.cityHandler.startDailyQuest', 'city.cityHandler.startAllianceQuest',
  'city.cityHandler.startVipQuest', 'city.cityHandler.collectDailyQuest',
  'city.cityHandler.collectAllianceQuest', 'city.cityHandler.collectVipQuest',
  'city.cityHandler.collectDailyTask', 'city.cityHandler.collectThresholdChest',
  'city.cityHandler.resetDailyTasks', 'city.cityHandler.collectDailyBonus',
  'city.cityHandler.useItem', 'city.cityHandler.useItems', 'city.storeItemsHandler.purchaseItem',
  'city.cityHandler.useHeroSkillPoints',
  'city.cityHandler.hireKnight', 'city.cityHandler.rewardVideoAdd',
  'city.heroHandler.upgradeEquipment', 'city.heroHandler.equip',
  'city.heroHandler.unequip', 'city.heroHandler.equipSupply', 'city.heroHandler.unequipSupply',
  'city.heroHandler.upgradeSupply', 'city.researchHandler.start',
  'city.researchHandler.instantResearch', 'city.cityHandler.startMarch', 'city.cityHandler.goHome',
  'city.bookmarkHandler.save', 'city.bookmarkHandler.delete', 'city.cityHandler.startTrain',
  'city.cityHandler.startHeal', 'city.presetsHandler.save',
  'city.cityHandler.getReports', 'city.messagesHandler.readReport', 'city.cityHandler.getFaq',
  'city.couponsHandler.validate', 'city.cityHandler.changePlayerName',
  'city.cityHandler.changePlayerAvatar', 'city.cityHandler.setCountryCode',
  'city.allianceHandler.setCountryCode', 'city.facebookHandler.setReferrer',
  'city.facebookHandler.getReferrals',
  ...alliance.ROUTES, ...gifts.ROUTES, ...goldGifts.ROUTES, ...wonder.ROUTES, ...mail.ROUTES,
  ...leaderboards.ROUTES, ...accountLinks.ROUTES, ...eventMembers.ROUTES];
const RESEARCH_PUSH_ROUTES = ['onRefreshResearchTimer', 'onFinishResearchTimer'];
const TRAIN_ROUTES = ['onRefreshTrainTimer', 'onFinishTrainTimer'];
const EMBASSY_PUSH_ROUTES = ['onRefreshEmbassy', 'onReinforcementsReceived'];

// The request's "message" when it is an object, else undefined.
const messageOf = (msg) => (msg.message !== null && typeof msg.message === 'object'
  ? msg.message : undefined);

// Request: {"route": one of the four construction pushes, "time_left"?: s, "message"?: object}.
// Reply: {"code": 200, "msg": {"route"}}; then the push: a refresh moves the slot's timer to
// time_left (when given) and sends it, a finish ends it (the building takes its level) and
// sends {"resource": food}; "message" is sent instead of the body when given. Another route:
// {"code": 400}.
Handler.prototype.constructionPush = function (msg, session, next) {
  const route = msg.route;
  if (!PUSH_ROUTES.includes(route)) {
    next(null, { code: 400, msg: { error: `no construction push on route: ${route}` } });
    return;
  }
  const state = city.of(this.app, session);
  const slot = route.includes('2') ? 2 : 1;
  const message = messageOf(msg);
  next(null, { code: 200, msg: { route } });
  setImmediate(() => {
    if (route.startsWith('onRefresh')) city.refresh(state, slot, msg.time_left, message);
    else city.finish(state, slot, message);
  });
};

// Request: {"route": "onRefreshResearchTimer" or "onFinishResearchTimer", "time_left"?: s,
// "message"?: object}. Reply: {"code": 200, "msg": {"route"}}; then the push: a refresh moves the
// running research to time_left (when given) and sends it ("message" instead when given), a
// finish ends it now and sends "onFinishResearchTimer" and "onRefreshResearches". Another route:
// {"code": 400}.
Handler.prototype.researchPush = function (msg, session, next) {
  const route = msg.route;
  if (!RESEARCH_PUSH_ROUTES.includes(route)) {
    next(null, { code: 400, msg: { error: `no research push on route: ${route}` } });
    return;
  }
  const state = city.of(this.app, session);
  const message = messageOf(msg);
  next(null, { code: 200, msg: { route } });
  setImmediate(() => {
    if (route === 'onRefreshResearchTimer') research.refresh(state, msg.time_left, message);
    else research.finish(state);
  });
};

// Request: {"route": "onRefreshTrainTimer" or "onFinishTrainTimer", "time_left"?: s,
// "message"?: object}. Reply: {"code": 200, "msg": {"route"}}; then the refresh moves the running
// batch to time_left (when given) and sends its timer ({} with none; "message" instead when
// given), or the finish ends the batch and sends the finish and the troop counts
// (lib/training.js). Another route: {"code": 400}.
Handler.prototype.trainPush = function (msg, session, next) {
  if (!TRAIN_ROUTES.includes(msg.route)) {
    next(null, { code: 400, msg: { error: `no training push on route: ${msg.route}` } });
    return;
  }
  const state = city.of(this.app, session);
  const message = messageOf(msg);
  next(null, { code: 200, msg: { route: msg.route } });
  setImmediate(() => {
    if (msg.route === 'onFinishTrainTimer') training.finish(state, city.push);
    else if (message) city.push(state, msg.route, message);
    else training.refresh(state, msg.time_left, city.push);
  });
};

// Request: {"route": "onRefreshHealTroopsTimer", "onFinishHealTroopsTimer",
// "onRefreshTroopsInjured" or "onRefreshBuildingsCapacities", "message"?: object}. Reply:
// {"code": 200, "msg": {"route"}}; then the running heal's timer ({} with none; a refresh sends
// "message" instead when given), the finish (the batch ended), the injured troops or the beds
// (lib/healing.js). Another route: {"code": 400}.
Handler.prototype.healPush = function (msg, session, next) {
  if (!healing.ROUTES.includes(msg.route)) {
    next(null, { code: 400, msg: { error: `no healing push on route: ${msg.route}` } });
    return;
  }
  const state = city.of(this.app, session);
  const message = messageOf(msg);
  next(null, { code: 200, msg: { route: msg.route } });
  setImmediate(() => {
    if (message && msg.route === 'onRefreshHealTroopsTimer') city.push(state, msg.route, message);
    else healing.push(state, msg.route, city.push);
  });
};

// Request: {"route": a city route}. Reply: {"code": 200, "msg": {"route", "body", "seq"}}, "body"
// the JSON text of the last request on that route from this connection and "seq" its number
// among the connection's city requests (both null before the first).
// Request: {"calendar": "canned" or "todayFirst"}: the daily reward calendar of this
// connection's login data (lib/dailyBonus.js), to collect today. Reply: {"code": 200, "msg":
// {"calendar"}}; another name: {"code": 400}.
Handler.prototype.dailyBonusCalendar = function (msg, session, next) {
  if (!dailyBonus.choose(city.of(this.app, session), msg.calendar)) {
    next(null, { code: 400, msg: { error: `no daily bonus calendar: ${msg.calendar}` } });
    return;
  }
  next(null, { code: 200, msg: { calendar: msg.calendar } });
};

// Request: {"gifts"?: [gift objects], "push"?: {"fbSenderId", "fbName"}}: the friends' gold
// gifts of this connection's next login data, and one more gift pushed as "onFbGoldReceived"
// (lib/goldGifts.js). Reply: {"code": 200, "msg": {}}, before the push; a malformed request
// {"code": 400}.
Handler.prototype.goldGifts = function (msg, session, next) {
  if (!goldGifts.drive(city.of(this.app, session), msg)) {
    next(null, { code: 400, msg: { error: 'gifts must be an array, push {fbSenderId, fbName}' } });
    return;
  }
  next(null, { code: 200, msg: {} });
};

// Request: {}. Reply: {"code": 200, "msg": {"gold": {"amount"}, "buildings": [{"tile_id",
// "type_id", "level"}], "upgradeTimer", "upgrade2Timer"}}: what the connection's city holds, read
// back the way the login data and the slots' refreshes carry it ({} for a free slot), so a test
// compares the client's model with the server's.
Handler.prototype.cityState = function (msg, session, next) {
  const c = city.of(this.app, session);
  const buildings = [];
  c.buildings.forEach((b, tile) => {
    if (b) buildings.push({ tile_id: tile, type_id: b.type, level: b.level });
  });
  const slot = (n) => (c.slots[n] ? city.timerObject(c.slots[n]) : {});
  next(null, { code: 200, msg: { gold: { amount: c.gold }, buildings,
    upgradeTimer: slot(1), upgrade2Timer: slot(2) } });
};

Handler.prototype.lastRequest = function (msg, session, next) {
  const last = city.of(this.app, session).requests.get(msg.route);
  next(null, { code: 200, msg: { route: msg.route, body: last ? last.body : null,
    seq: last ? last.seq : null } });
};

// Request: {"route": a city route, "reply": object, "pushFirst"?: "onRefreshHero"}. The next
// request on that route from this connection gets the reply as it is; with "pushFirst" (the
// skill-point route only) the hero as the server holds it is pushed before that reply. Reply:
// {"code": 200, "msg": {"route"}}; another route, a reply that is not an object or another
// "pushFirst": {"code": 400}.
const PUSH_FIRST = { 'city.cityHandler.useHeroSkillPoints': 'onRefreshHero' };
Handler.prototype.scriptReply = function (msg, session, next) {
  if (!SCRIPTABLE.includes(msg.route) || msg.reply === null || typeof msg.reply !== 'object' ||
      (msg.pushFirst !== undefined && PUSH_FIRST[msg.route] !== msg.pushFirst)) {
    next(null, { code: 400, msg: { error: 'a city route and a reply object are needed' } });
    return;
  }
  const state = city.of(this.app, session);
  state.scripted.set(msg.route, msg.reply);
  if (msg.pushFirst !== undefined) {
    if (!state.pushFirst) state.pushFirst = new Map();
    state.pushFirst.set(msg.route, msg.pushFirst);
  }
  next(null, { code: 200, msg: { route: msg.route } });
};

// Request: {"route": one of the seventeen quest pushes or "onRefreshVip", "message": any JSON}.
// Reply: {"code": 200, "msg": {"route"}}, then the push with the message as it is ({} when
// absent). Another route: {"code": 400}.
Handler.prototype.questPush = function (msg, session, next) {
  pushOnRoute(this.app, quests.PUSH_ROUTES, 'quest', msg, session, next);
};

// The push on msg.route, one of `routes`, with msg.message as it is ({} when absent).
function pushOnRoute(app, routes, kind, msg, session, next) {
  if (!routes.includes(msg.route)) {
    next(null, { code: 400, msg: { error: `no ${kind} push on route: ${msg.route}` } });
    return;
  }
  const state = city.of(app, session);
  const message = msg.message === undefined ? {} : msg.message;
  next(null, { code: 200, msg: { route: msg.route } });
  setImmediate(() => city.push(state, msg.route, message));
}

// Request: {"questId"}. From now on every quest request of this connection for that id gets
// {"code": 500}. Reply: {"code": 200, "msg": {"questId"}}; an id that is no whole number:
// {"code": 400}.
Handler.prototype.refuseQuest = function (msg, session, next) {
  const id = quests.questId(msg);
  if (Number.isNaN(id)) {
    next(null, { code: 400, msg: { error: 'a quest id is needed' } });
    return;
  }
  quests.refuse(city.of(this.app, session), id);
  next(null, { code: 200, msg: { questId: id } });
};

// Request: {}. Reply: {"code": 200, "msg": {}}; the connection's secret gift may be collected from
// now on (lib/blackMarket.js).
Handler.prototype.secretGiftDue = function (msg, session, next) {
  blackMarket.giftDue(city.of(this.app, session));
  next(null, { code: 200, msg: {} });
};

// Request: {}. The connection's knight hire ends: {"code": 200, "msg": {}}, then
// "onRemoveKnight" {"knight": {"id"}}.
Handler.prototype.dismissKnight = function (msg, session, next) {
  const state = city.of(this.app, session);
  next(null, { code: 200, msg: {} });
  setImmediate(() => knights.dismiss(state));
};

// Request: {"x", "y", "msg": any JSON}. From now on every march start of this connection to that
// target gets {"code": 500, "msg": msg}. Reply: {"code": 200, "msg": {"x", "y"}}; coordinates that
// are no whole numbers: {"code": 400}.
Handler.prototype.refuseMarchTo = function (msg, session, next) {
  const x = Number(msg.x);
  const y = Number(msg.y);
  if (!Number.isInteger(x) || !Number.isInteger(y)) {
    next(null, { code: 400, msg: { error: 'whole-number "x" and "y" are needed' } });
    return;
  }
  marches.refuseTo(city.of(this.app, session), x, y, msg.msg === undefined ? null : msg.msg);
  next(null, { code: 200, msg: { x, y } });
};

// Request: {"marchId"?}. The connection's march of that id (without one, the march started last)
// ends now, as the server ends an arrived march: reply {"code": 200, "msg": {"id"}}, then
// "onRefreshMarch" and "onMap" {"refreshMarch"} with "time_left" 0, and for a reinforcement
// "onReinforcementsSent" with the record of its standing troops (lib/marches.js). No such march:
// {"code": 400}.
Handler.prototype.endMarch = function (msg, session, next) {
  const id = marches.end(city.of(this.app, session), msg);
  if (id === null) {
    next(null, { code: 400, msg: { error: 'no such march of this connection' } });
    return;
  }
  next(null, { code: 200, msg: { id } });
};

// Request: {"route": "onRefreshEmbassy" or "onReinforcementsReceived", "message": the embassy
// record}. The record becomes the connection's embassy (a later release empties it); reply
// {"code": 200, "msg": {"route"}}, then the push with the record. Another route, or a message
// that is no object: {"code": 400}.
Handler.prototype.embassyPush = function (msg, session, next) {
  if (msg.message === null || typeof msg.message !== 'object' || Array.isArray(msg.message)) {
    next(null, { code: 400, msg: { error: 'an embassy record is needed' } });
    return;
  }
  const state = city.of(this.app, session);
  if (EMBASSY_PUSH_ROUTES.includes(msg.route)) state.embassy = data.copy(msg.message);
  pushOnRoute(this.app, EMBASSY_PUSH_ROUTES, 'embassy', msg, session, next);
};

// Request: {"route": one of the six help and event pushes, "message": any JSON}. Reply:
// {"code": 200, "msg": {"route"}}, then the push with the message as it is ({} when absent).
// Another route: {"code": 400}.
Handler.prototype.helpPush = function (msg, session, next) {
  pushOnRoute(this.app, help.PUSH_ROUTES, 'help', msg, session, next);
};

// Request: {"time_left"?: s}. The connection's running hero upgrade (lib/heroes.js) moves to s
// seconds from now and "onRefreshEquipmentTimer" or "onRefreshSupplyTimer" is pushed; without
// "time_left" it finishes now. Reply: {"code": 200, "msg": {}}, before the pushes; {"code": 400}
// while no hero upgrade runs.
Handler.prototype.heroTimer = function (msg, session, next) {
  const state = city.of(this.app, session);
  if (!heroes.heroOf(state).timer) {
    next(null, { code: 400, msg: { error: 'no hero upgrade runs' } });
    return;
  }
  next(null, { code: 200, msg: {} });
  setImmediate(() => {
    if (msg.time_left === undefined) heroes.finish(state);
    else heroes.refresh(state, msg.time_left);
  });
};

// Request: {"route": "onRefreshAllianceGift" or "onRefreshAllianceGiftLevel", "message": any
// JSON}. Reply: {"code": 200, "msg": {"route"}}, then the push with the message as it is ({} when
// absent); a pushed gift is held by the connection's gifts too (lib/gifts.js). Another route:
// {"code": 400}.
Handler.prototype.giftPush = function (msg, session, next) {
  if (gifts.PUSH_ROUTES.includes(msg.route)) gifts.pushed(city.of(this.app, session), msg.route, msg.message);
  pushOnRoute(this.app, gifts.PUSH_ROUTES, 'gift', msg, session, next);
};

// Request: {"count"?: n, 1 to 200, default 1; "packs"?: k}. Reply: {"code": 200, "msg":
// {"count"}}, then n pushes "onRefreshStorePacks" in order, each the configuration's store packs
// as an array (promotional ones included; only the first k with "packs"), push i (from 0) with the
// first pack's "gold" 1200 + i, so the last push is known by it. Another count: {"code": 400}.
Handler.prototype.storePacksPush = function (msg, session, next) {
  const count = (msg || {}).count === undefined ? 1 : msg.count;
  if (!Number.isInteger(count) || count < 1 || count > 200) {
    next(null, { code: 400, msg: { error: 'count is 1 to 200' } });
    return;
  }
  next(null, { code: 200, msg: { count } });
  const state = city.of(this.app, session);
  const all = Object.values(data.config.storePacks || {});
  const packs = Number.isInteger((msg || {}).packs) ? all.slice(0, Math.max(0, msg.packs)) : all;
  // One remote call each, in order on the one channel to the connector.
  setImmediate(() => {
    for (let i = 0; i < count; ++i) {
      const message = data.copy(packs);
      if (message.length > 0) message[0].gold = 1200 + i;
      city.push(state, 'onRefreshStorePacks', message);
    }
  });
};

// Request: {"message": a subscription record}. Reply: {"code": 200, "msg": {}}, then
// "onSubscriptionUpdated" with the record as it is; its "storePackId" and "isCollected" replace
// the connection's record of that pack (lib/subscriptions.js). No object: {"code": 400}.
Handler.prototype.subscriptionPush = function (msg, session, next) {
  next(null, subscriptions.push(city.of(this.app, session), msg));
};

// Request: {"own"?: true}. Reply: {"code": 200, "msg": {}}, then "onNewMessage" {"conversationId",
// "sender"}: a new unread message from the canned sender, or (with "own") one the player sent
// from another device (lib/mail.js).
Handler.prototype.mailPush = function (msg, session, next) {
  next(null, mail.pushNew(city.of(this.app, session), (msg || {}).own === true));
};

// Request: {"count"?: 1 to 1000}. That many new unread reports (one by default) join the
// connection's reports (lib/reports.js), then one "onNewReport" {} is pushed. Reply: {"code":
// 200, "msg": {"id"}} (the last one's id), before the push; another count {"code": 400}.
Handler.prototype.reportPush = function (msg, session, next) {
  next(null, reports.push(city.of(this.app, session), msg));
};
