'use strict';
// The login data, canned (data/initGame.json and data/postInitGame.json).

const data = require('../../../../lib/data');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"configMd5"}. Reply: {"code": 200, "msg": init data}.
Handler.prototype.initGame = function (msg, session, next) {
  next(null, data.copy(data.initGame));
};

// Request: {}. Reply: {"code": 200, "msg": post-init data}.
Handler.prototype.postInitGame = function (msg, session, next) {
  next(null, data.copy(data.postInitGame));
};
