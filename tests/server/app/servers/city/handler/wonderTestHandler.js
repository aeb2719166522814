'use strict';
// What a test may push of the wonders' titles.

const city = require('../../../../lib/city');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"message"?: object}. Reply: {"code": 200, "msg": {}}; then "onRefreshTitle" with the
// message as it is ({} when absent).
Handler.prototype.titlePush = function (msg, session, next) {
  const state = city.of(this.app, session);
  const message = msg.message === undefined ? {} : msg.message;
  next(null, { code: 200, msg: {} });
  setImmediate(() => city.push(state, 'onRefreshTitle', message));
};
