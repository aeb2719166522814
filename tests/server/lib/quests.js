'use strict';
// The quests of one client connection, kept on its city state (lib/city.js): the daily, alliance
// and VIP quests of the canned login data, and the city quests below, which a real server sends
// by push after the login data ("onRefreshQuests"; the login data carries none). The eight quest
// routes of city.cityHandler act on them:
//
// - start{Daily,Alliance,Vip}Quest {"questId"}: a quest of that kind is started, {"code": 200,
//   "msg": {}}, then the kind's timer push ({"time_left", "real_time"}: the quest's
//   "timeNeeded") and its list push.
// - collect{Daily,Alliance,Vip}Quest {"questId"}: the quest leaves its list, {"code": 200,
//   "msg": {}}, then the list push.
// - collectQuest, skipQuest {"questId"}: the city quest leaves its list, {"code": 200, "msg":
//   {}}, then "onRefreshQuests".
//
// "questId" is read as the server's own code reads it: the decimal text (a number is taken as
// well). A quest the lists do not hold, and a quest id a test refused
// (city.testHandler.refuseQuest), get {"code": 500} and change nothing.

const data = require('./data');
const city = require('./city');

const FAIL = { code: 500 };

const KINDS = [
  { list: 'dailyQuests', start: 'startDailyQuest', collect: 'collectDailyQuest',
    listRoute: 'onRefreshDailyQuests', timerRoute: 'onRefreshDailyQuestsTimer' },
  { list: 'allianceQuests', start: 'startAllianceQuest', collect: 'collectAllianceQuest',
    listRoute: 'onRefreshAllianceQuests', timerRoute: 'onRefreshAllianceQuestsTimer' },
  { list: 'vipQuests', start: 'startVipQuest', collect: 'collectVipQuest',
    listRoute: 'onRefreshVipQuests', timerRoute: 'onRefreshVipQuestsTimer' },
];

// The seventeen quest push routes and the VIP push ("onRefreshVip", whose VIP level decides
// what the VIP quests offer), which city.testHandler.questPush sends on demand.
const PUSH_ROUTES = ['onQuestCompleted', 'onRefreshDailyQuests', 'onUpdatedDailyTask',
  'onRefreshDailyTasks', 'onRefreshPoints', 'onRefreshThreshold', 'onCollectThresholdChest',
  'onRefreshAllianceQuests', 'onRefreshVipQuests', 'onRefreshDailyQuestsTimer',
  'onRefreshAllianceQuestsTimer', 'onRefreshVipQuestsTimer', 'onDailyQuestCompleted',
  'onAllianceQuestCompleted', 'onVipQuestCompleted', 'onRefreshQuests', 'onRefreshGoogleEvent',
  'onRefreshVip'];

function cityQuest(id, requirement, rewards, isSkippable) {
  return { id, isSkippable, requirement, rewards };
}

// The city quests of the canned player: one quest of each list, two to build, the farm's next
// level recommended.
const CITY_QUESTS = {
  recommendedQuest: cityQuest(12, { type: 'build', what: 6, level: 2 },
    { power: 40, xp: 1000, gold: 5, resources: { food: 12000, wood: 3000 } }, false),
  questsLists: {
    completed: [cityQuest(3, { type: 'upgrade', what: 1, level: 17 },
      { power: 500, xp: 12000, gold: 20, resources: { food: 12000, stone: 8000 } }, false)],
    build: [
      cityQuest(12, { type: 'build', what: 6, level: 2 },
        { power: 40, xp: 1000, gold: 5, resources: { food: 12000, wood: 3000 } }, false),
      cityQuest(14, { type: 'build', what: 12, level: 1 }, { power: 60, xp: 800 }, true),
    ],
    train: [cityQuest(55, { type: 'train', what: 'infantry', level: 2 },
      { power: 80, xp: 900, resources: { food: 5000 } }, true)],
    research: [cityQuest(120, { type: 'research', what: '1', level: 3 },
      { power: 90, xp: 1100, resources: { iron: 4000 } }, false)],
    miscellaneous: [cityQuest(48, { type: 'miscellaneous', what: 'joinAlliance', level: 1 },
      { gold: 50 }, true)],
  },
};

// The connection's quests, made from the canned data on first use.
function of(state) {
  if (!state.quests) {
    const player = ((data.initGame || {}).msg || {}).player || {};
    state.quests = { city: data.copy(CITY_QUESTS), refused: new Set() };
    for (const kind of KINDS)
      state.quests[kind.list] = Array.isArray(player[kind.list]) ? data.copy(player[kind.list]) : [];
  }
  return state.quests;
}

function questId(msg) {
  const value = msg ? msg.questId : undefined;
  if (typeof value === 'number') return Number.isInteger(value) ? value : NaN;
  if (typeof value !== 'string' || !/^-?[0-9]+$/.test(value)) return NaN;
  return Number(value);
}

function cityPush(state) {
  return { quests: data.copy(of(state).city) };
}

// Takes the city quest out of its list (the recommended quest too); whether it was listed.
function removeCityQuest(quests, id) {
  let found = false;
  for (const name of Object.keys(quests.city.questsLists)) {
    const list = quests.city.questsLists[name];
    const index = list.findIndex((quest) => quest.id === id);
    if (index >= 0) {
      list.splice(index, 1);
      found = true;
    }
  }
  if (found && quests.city.recommendedQuest && quests.city.recommendedQuest.id === id)
    delete quests.city.recommendedQuest;
  return found;
}

// A route that answers from the connection's quests and, once answered 200, sends its pushes.
function route(name, reply, act) {
  return function (msg, session, next) {
    const state = city.of(this.app, session);
    const quests = of(state);
    let pushes = null;
    reply(state, `city.cityHandler.${name}`, msg, next, () => {
      const id = questId(msg);
      if (Number.isNaN(id) || quests.refused.has(id)) return FAIL;
      pushes = act(state, quests, id);
      return pushes ? { code: 200, msg: {} } : FAIL;
    });
    if (pushes) setImmediate(pushes);
  };
}

// Adds the eight quest routes to the city handler; `reply(state, route, msg, next, answer)` is
// its reply rule (scripted replies, the last request kept).
function addRoutes(prototype, reply) {
  for (const kind of KINDS) {
    prototype[kind.start] = route(kind.start, reply, (state, quests, id) => {
      const quest = quests[kind.list].find((q) => q.id === id);
      if (!quest) return null;
      quest.status = 'started';
      const seconds = Math.max(0, Math.floor(Number(quest.timeNeeded) || 0));
      return () => {
        city.push(state, kind.timerRoute, { time_left: seconds, real_time: seconds });
        city.push(state, kind.listRoute, data.copy(quests[kind.list]));
      };
    });
    prototype[kind.collect] = route(kind.collect, reply, (state, quests, id) => {
      const index = quests[kind.list].findIndex((q) => q.id === id);
      if (index < 0) return null;
      quests[kind.list].splice(index, 1);
      return () => city.push(state, kind.listRoute, data.copy(quests[kind.list]));
    });
  }
  for (const name of ['collectQuest', 'skipQuest']) {
    prototype[name] = route(name, reply, (state, quests, id) => {
      if (!removeCityQuest(quests, id)) return null;
      return () => city.push(state, 'onRefreshQuests', cityPush(state));
    });
  }
}

// After the login data: the city quests.
function afterInitGame(state) {
  city.push(state, 'onRefreshQuests', cityPush(state));
}

function refuse(state, id) {
  of(state).refused.add(id);
}

module.exports = { addRoutes, afterInitGame, refuse, questId, PUSH_ROUTES };
