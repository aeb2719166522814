'use strict';
// The mail window's report marks on the connection's reports (lib/reports.js).

const city = require('../../../../lib/city');
const reports = require('../../../../lib/reports');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"reportId": n}. A listed report: {"code": 200, "msg": {}}, the report now read;
// otherwise {"code": 500}.
Handler.prototype.readReport = function (msg, session, next) {
  const state = city.of(this.app, session);
  city.reply(state, 'city.messagesHandler.readReport', msg, next, () => reports.read(state, msg));
};
