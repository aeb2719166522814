'use strict';
// The game-services quests mirrored on the game server: a start registers the quest for the
// connection, a collect claims a registered one once.

const city = require('../../../../lib/city');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

const DATE = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/;

function questsOf(state) {
  if (!state.googleQuests) state.googleQuests = new Set();
  return state.googleQuests;
}

// {"startAt", "finishAt" (ISO dates with milliseconds and Z), "milestone" (decimal text),
// "questId", "eventId" (texts)} -> {"code":200}; anything else {"code":500,"msg":{"error"}}.
Handler.prototype.start = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.googleQuestsHandler.start', msg, next, () => {
    const ok = typeof msg.startAt === 'string' && DATE.test(msg.startAt) &&
      typeof msg.finishAt === 'string' && DATE.test(msg.finishAt) &&
      typeof msg.milestone === 'string' && /^\d+$/.test(msg.milestone) &&
      typeof msg.questId === 'string' && msg.questId !== '' && typeof msg.eventId === 'string';
    if (!ok) return { code: 500, msg: { error: 'bad quest start' } };
    questsOf(state).add(msg.questId);
    return { code: 200 };
  });
};

// {} -> {"code":200,"msg":{"quests":[{"id":120}]}}: the city quests the server counts as done.
Handler.prototype.getCompletedQuests = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.googleQuestsHandler.getCompletedQuests', msg, next,
    () => ({ code: 200, msg: { quests: [{ id: 120 }] } }));
};

// {"questId"} -> {"code":200} for a started quest not yet claimed; else {"code":500}.
Handler.prototype.collect = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.googleQuestsHandler.collect', msg, next, () => {
    const quests = questsOf(state);
    if (typeof msg.questId !== 'string' || !quests.has(msg.questId)) return { code: 500 };
    quests.delete(msg.questId);
    return { code: 200 };
  });
};
