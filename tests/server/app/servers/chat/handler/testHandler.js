'use strict';
// Routes that let a test drive the chat backend: another player's message on any channel, the
// connection's chat replies held back and released one by one, and a world of the test's own. A malformed request is
// answered {"code": 400, "msg": <what is wrong>}.

const chat = require('../../../../lib/chat');

const MAX_NAME = 200;
const MAX_BURST = 1000;

// The other player a pushed message comes from, unless the request names another.
const STRANGER = {
  playerName: 'Valkyrie', playerId: 3000104,
  playerDetails: { vipLevel: 3, avatarId: 202, titleId: 0, k: 1, countryCode: 'NL', side: 1,
    allianceStatus: 'closed', allianceId: 4410, allianceAcronym: 'RED' },
};

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

function bad(next, what) {
  next(null, { code: 400, msg: what });
}

// Request: {"channelId", "body", "playerName"?, "playerId"?, "count"?}. Reply: {"code": 200,
// "msg": {"message": <the wrapped message, the last one of a burst>}}; the message of another
// player goes into the channel's history and is pushed as "onChatMessage" to every member of the
// channel. With "count" (1 to MAX_BURST) that many messages go at once, in order, their bodies
// the body followed by " 1", " 2" and so on.
Handler.prototype.push = function (msg, session, next) {
  if (!chat.channelIdOf(msg)) return bad(next, 'channelId is missing');
  if (!chat.isText(msg.body, chat.MAX_BODY)) return bad(next, 'body is missing');
  const count = msg.count === undefined ? null : msg.count;
  if (count !== null && !(Number.isSafeInteger(count) && count >= 1 && count <= MAX_BURST)) {
    return bad(next, `count is not a whole number from 1 to ${MAX_BURST}`);
  }
  const sender = chat.clone(STRANGER);
  if (msg.playerName !== undefined) {
    if (!chat.isText(msg.playerName, MAX_NAME)) return bad(next, 'playerName is not a text');
    sender.playerName = msg.playerName;
  }
  if (msg.playerId !== undefined) {
    if (!Number.isSafeInteger(msg.playerId)) return bad(next, 'playerId is not a whole number');
    sender.playerId = msg.playerId;
  }
  let message;
  if (count === null) {
    message = chat.post(this.app, session, msg.channelId, sender, msg.body, []);
  } else {
    for (let i = 1; i <= count; i += 1) {
      message = chat.post(this.app, session, msg.channelId, sender, `${msg.body} ${i}`, []);
    }
  }
  next(null, { code: 200, msg: { message } });
};

// Request: {"hold": true | false}. Reply: {"code": 200, "msg": {"hold", "held"}}. While on, the
// connection's chat replies (join, leave, send, translate) wait; off answers every waiting one,
// in order.
Handler.prototype.hold = function (msg, session, next) {
  if (typeof msg.hold !== 'boolean') return bad(next, 'hold is not a boolean');
  const client = chat.client(session);
  client.hold = msg.hold;
  if (!msg.hold) {
    for (const held of client.held.splice(0)) held.next(null, held.reply());
  }
  next(null, { code: 200, msg: { hold: client.hold, held: client.held.length } });
};

// Request: {"channelId"?, "code"?, "msg"?}. Reply: {"code": 200, "msg": {"released": {"route",
// "channelId"} or null, "held"}}: the oldest waiting reply (of that channel, when named) is
// answered as it is, or with "code" (a whole number) as {"code", "msg"?} and without its effect.
Handler.prototype.release = function (msg, session, next) {
  if (msg.channelId !== undefined && !chat.channelIdOf(msg)) {
    return bad(next, 'channelId is not a channel id');
  }
  if (msg.code !== undefined && !Number.isSafeInteger(msg.code)) {
    return bad(next, 'code is not a whole number');
  }
  const client = chat.client(session);
  const at = client.held.findIndex(
    (h) => msg.channelId === undefined || h.channelId === msg.channelId);
  if (at < 0) return next(null, { code: 200, msg: { released: null, held: client.held.length } });
  const [held] = client.held.splice(at, 1);
  if (msg.code === undefined) {
    held.next(null, held.reply());
  } else {
    const reply = { code: msg.code };
    if (msg.msg !== undefined) reply.msg = msg.msg;
    held.next(null, reply);
  }
  next(null, { code: 200, msg: { released: { route: held.route, channelId: held.channelId },
    held: client.held.length } });
};

// Request: {"world"}. Reply: {"code": 200, "msg": {"world"}}. The connection's channels are from
// now on those of that world (a text of at most 200 characters; "" is the shared world): the same
// ids, each starting from its canned messages, shared only by the connections of that world.
Handler.prototype.world = function (msg, session, next) {
  if (!chat.isText(msg.world, chat.MAX_WORLD)) return bad(next, 'world is not a text');
  chat.setWorld(session, msg.world);
  next(null, { code: 200, msg: { world: msg.world } });
};
