'use strict';
// The chat routes of the game: join, leave, send and translate. A request with a missing or
// malformed key is answered {"code": 500, "msg": <what is wrong>}.

const chat = require('../../../../lib/chat');

const MAX_LANGUAGE_CODE = 20;

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

function fail(next, what) {
  next(null, { code: 500, msg: what });
}

// Request: {"channelId"}. Reply: {"code": 200, "msg": {"channelHistory": [...]}}, oldest first;
// the connection becomes a member of the channel.
Handler.prototype.joinChannel = function (msg, session, next) {
  const channelId = chat.channelIdOf(msg);
  if (!channelId) return fail(next, 'channelId is missing');
  chat.answer(session, 'joinChannel', channelId, () => {
    chat.join(session, channelId);
    return { code: 200, msg: { channelHistory: chat.history(session, channelId) } };
  }, next);
};

// Request: {"channelId"}. Reply: {"code": 200, "msg": {}}; the connection is no member any more.
Handler.prototype.leaveChannel = function (msg, session, next) {
  const channelId = chat.channelIdOf(msg);
  if (!channelId) return fail(next, 'channelId is missing');
  chat.answer(session, 'leaveChannel', channelId, () => {
    chat.leave(session, channelId);
    return { code: 200, msg: {} };
  }, next);
};

// Request: {"channelId", "body"}. Reply: {"code": 200, "msg": {}}; the message, from the canned
// player, goes into the channel's history and comes back as "onChatMessage" to every member and
// to the sender.
Handler.prototype.sendMessage = function (msg, session, next) {
  const channelId = chat.channelIdOf(msg);
  if (!channelId) return fail(next, 'channelId is missing');
  if (!chat.isText(msg.body, chat.MAX_BODY)) return fail(next, 'body is missing');
  chat.answer(session, 'sendMessage', channelId, () => {
    chat.post(this.app, session, channelId, chat.player(), msg.body, [session]);
    return { code: 200, msg: {} };
  }, next);
};

// Request: {"messageId" (a number), "languageCode", "channelId"}. Reply: {"code": 200, "msg":
// {"translation": "(<languageCode>) " + the message's body}}, for a message of the channel's
// history.
Handler.prototype.translateMessage = function (msg, session, next) {
  const channelId = chat.channelIdOf(msg);
  if (!channelId) return fail(next, 'channelId is missing');
  if (typeof msg.messageId !== 'number') return fail(next, 'messageId is not a number');
  if (!chat.isText(msg.languageCode, MAX_LANGUAGE_CODE)) {
    return fail(next, 'languageCode is missing');
  }
  chat.answer(session, 'translateMessage', channelId, () => {
    const message = chat.find(session, channelId, msg.messageId);
    if (!message) return { code: 500, msg: 'message not found' };
    return { code: 200, msg: { translation: `(${msg.languageCode}) ${message.body}` } };
  }, next);
};
