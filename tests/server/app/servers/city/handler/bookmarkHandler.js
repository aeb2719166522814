'use strict';
// The bookmarks of the client's connection: the post-init data's "bookmarks" at first, at most
// the player's "bookmarkCapacity" of them. A test may script the next reply of a route
// (city.testHandler.scriptReply), for example a refusal.

const city = require('../../../../lib/city');
const data = require('../../../../lib/data');

const MAX_COORDINATE = 16384 * 16384 - 1;
const MAX_NAME = 64;

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

function initial() {
  const post = (data.postInitGame || {}).msg || {};
  const list = Array.isArray(post.bookmarks) ? post.bookmarks : [];
  return list.filter((b) => b && Number.isSafeInteger(b.slot)).map((b) => ({ ...b }));
}

function capacity() {
  const player = ((data.initGame || {}).msg || {}).player || {};
  return Number.isSafeInteger(player.bookmarkCapacity) ? player.bookmarkCapacity : 0;
}

function bookmarksOf(state) {
  if (!state.bookmarks) state.bookmarks = initial();
  return state.bookmarks;
}

function reply(app, session, route, msg, next, answer) {
  const state = city.of(app, session);
  city.reply(state, route, msg, next, () => answer(bookmarksOf(state)));
}

const isCoordinate = (v) => Number.isSafeInteger(v) && v >= 0 && v <= MAX_COORDINATE;
const isAvatar = (v) => Number.isSafeInteger(v) && v >= 0 && v <= 3;
const isName = (v) => typeof v === 'string' && v.length > 0 && v.length <= MAX_NAME;

// Request: {"coordinate", "avatar", "name", "slot"?}. Without "slot", below the capacity: a new
// bookmark in the next free slot, {"code": 200, "msg": {"slot"}}. With the slot of a held
// bookmark: that bookmark replaced, {"code": 200, "msg": {}}. Anything else: {"code": 500}.
Handler.prototype.save = function (msg, session, next) {
  reply(this.app, session, 'city.bookmarkHandler.save', msg, next, (list) => {
    if (!isCoordinate(msg.coordinate) || !isAvatar(msg.avatar) || !isName(msg.name)) {
      return { code: 500 };
    }
    const saved = { avatar: msg.avatar, name: msg.name, coordinate: msg.coordinate };
    if (msg.slot === undefined) {
      if (list.length >= capacity()) return { code: 500 };
      const slot = list.reduce((m, b) => Math.max(m, b.slot), 0) + 1;
      list.push({ slot, ...saved });
      return { code: 200, msg: { slot } };
    }
    const at = list.findIndex((b) => b.slot === msg.slot);
    if (at < 0) return { code: 500 };
    list[at] = { slot: msg.slot, ...saved };
    return { code: 200, msg: {} };
  });
};

// Request: {"slot"}. A held bookmark: removed, {"code": 200, "msg": {}}; else {"code": 500}.
Handler.prototype.delete = function (msg, session, next) {
  reply(this.app, session, 'city.bookmarkHandler.delete', msg, next, (list) => {
    const at = list.findIndex((b) => b.slot === msg.slot);
    if (at < 0) return { code: 500 };
    list.splice(at, 1);
    return { code: 200, msg: {} };
  });
};
