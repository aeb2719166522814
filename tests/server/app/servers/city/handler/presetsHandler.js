'use strict';
// The march presets of the client's connection (lib/presets.js). A test may script the next
// reply of the route (city.testHandler.scriptReply).

const city = require('../../../../lib/city');
const presets = require('../../../../lib/presets');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"type": "march", "name", "slot" (1 to 10), "preset": object}. {"code": 200, "msg": {}},
// the slot holding the preset; the marked name or slot, or a bad body: {"code": 500}.
Handler.prototype.save = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.presetsHandler.save', msg, next, () => presets.save(state, msg));
};
