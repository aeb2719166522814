'use strict';
// The mail window's report marks on the connection's reports (lib/reports.js), and its mail:
// reads, claims, new mails, replies, leaving, deleting and blocking players (lib/mail.js).

const city = require('../../../../lib/city');
const reports = require('../../../../lib/reports');
const mail = require('../../../../lib/mail');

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

// Each answers as lib/mail.js tells; a test may script the next reply (testHandler.scriptReply).
const MAIL = {
  readConversation: mail.readConversation,
  readSystemMessage: mail.readSystemMessage,
  claimItemsFromSystemMessage: mail.claimItems,
  startConversation: mail.startConversation,
  replyToConversation: mail.reply,
  leaveConversation: mail.leave,
  deleteMessages: mail.deleteMessages,
  blockUser: mail.block,
  unblockUser: mail.unblock,
};
for (const [name, answer] of Object.entries(MAIL)) {
  Handler.prototype[name] = function (msg, session, next) {
    const state = city.of(this.app, session);
    city.reply(state, `city.messagesHandler.${name}`, msg, next, () => answer(state, msg));
  };
}
