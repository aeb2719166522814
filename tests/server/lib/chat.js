'use strict';
// The chat backend's state. Every channel keeps its history, oldest first: the canned messages of
// data/chat.json (in the shape each has there, wrapped or bare), then the newest MAX_KEPT messages
// sent or pushed since the server started (wrapped). Its members are client connections, named by
// the frontend server and session id, so parallel clients of the same user stay apart; a push
// reaches each member through the connector's sessionPushRemote. For a test a connection may hold
// its chat replies back and release them one by one, each as it is or with another code.

const fs = require('fs');
const path = require('path');

const data = require('./data');

const MAX_KEPT = 100;      // messages kept per channel besides the canned ones
const MAX_CHANNELS = 1000; // the oldest channel without canned messages goes first
const MAX_MEMBERS = 200;   // per channel, the oldest connection goes first
const MAX_CLIENTS = 200;   // connections whose held replies are kept, the oldest goes first
const MAX_HELD = 100;      // held replies per connection
const MAX_CHANNEL_ID = 200;
const MAX_BODY = 65536;    // the longest message body taken

// A text of at most `max` characters.
function isText(value, max) {
  return typeof value === 'string' && value.length <= max;
}

// The request's "channelId" when it is a text of 1 to MAX_CHANNEL_ID characters, else null.
function channelIdOf(msg) {
  const id = msg && msg.channelId;
  return isText(id, MAX_CHANNEL_ID) && id.length > 0 ? id : null;
}

function readCanned() {
  const file = path.join(data.dir, 'chat.json');
  return fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : {};
}

const canned = readCanned();
const channels = new Map();
const clients = new Map();
let nextMessageId = 8000001;

function key(session) {
  return `${session.frontendId}:${session.id}`;
}

function channel(id) {
  let found = channels.get(id);
  if (found) return found;
  if (channels.size >= MAX_CHANNELS) {
    for (const [name] of channels) {
      if (!Object.prototype.hasOwnProperty.call(canned, name)) {
        channels.delete(name);
        break;
      }
    }
  }
  const history = Object.prototype.hasOwnProperty.call(canned, id) ? canned[id] : [];
  found = { canned: data.copy(history), kept: [], members: new Map() };
  channels.set(id, found);
  return found;
}

function history(id) {
  const c = channel(id);
  return c.canned.concat(c.kept);
}

function join(session, id) {
  const members = channel(id).members;
  members.delete(key(session));
  if (members.size >= MAX_MEMBERS) members.delete(members.keys().next().value);
  members.set(key(session), { frontendId: session.frontendId, sessionId: session.id });
}

function leave(session, id) {
  channel(id).members.delete(key(session));
}

// The message object of a history entry in either shape.
function messageOf(entry) {
  return entry && typeof entry.message === 'object' && entry.message ? entry.message : entry;
}

function find(channelId, messageId) {
  return history(channelId).map(messageOf).find((m) => m && String(m.id) === String(messageId));
}

function push(app, member, route, body) {
  app.rpc.connector.sessionPushRemote.pushToSession.toServer(
    member.frontendId, member.sessionId, route, body,
    (err) => { if (err) console.error(`[chat] push ${route} failed: ${err}`); });
}

// A new message of `sender` on the channel: kept in its history and pushed, wrapped, to every
// member and to the connections in `also`. Gives the wrapped message.
function post(app, channelId, sender, body, also) {
  const wrapped = {
    channelId,
    message: Object.assign({ id: nextMessageId++, body, timestamp: new Date().toISOString() },
      sender),
  };
  const c = channel(channelId);
  c.kept.push(wrapped);
  if (c.kept.length > MAX_KEPT) c.kept.shift();
  const to = new Map(c.members);
  for (const session of also || []) {
    to.set(key(session), { frontendId: session.frontendId, sessionId: session.id });
  }
  for (const member of to.values()) push(app, member, 'onChatMessage', wrapped);
  return wrapped;
}

// The sender of the player's own messages: the canned player of the login data.
function player() {
  const user = (data.entry.default && data.entry.default.msg && data.entry.default.msg.user) || {};
  const init = data.initGame && data.initGame.msg && data.initGame.msg.player;
  return {
    playerName: user.name, playerId: user.id,
    playerDetails: { vipLevel: (init && init.vip && init.vip.level) || 0, avatarId: user.avatarId,
      titleId: 0, k: user.k, countryCode: user.countryCode, side: user.side,
      allianceStatus: 'open', allianceId: user.allianceId, allianceAcronym: user.allianceAcronym },
  };
}

function client(session) {
  const id = key(session);
  let found = clients.get(id);
  if (found) return found;
  if (clients.size >= MAX_CLIENTS) clients.delete(clients.keys().next().value);
  found = { hold: false, held: [] };
  clients.set(id, found);
  return found;
}

// Answers a chat request: at once with `reply()`, or later when the connection holds its
// replies. A held reply beyond MAX_HELD is answered at once.
function answer(session, route, channelId, reply, next) {
  const c = clients.get(key(session));
  if (!c || !c.hold || c.held.length >= MAX_HELD) {
    next(null, reply());
    return;
  }
  c.held.push({ route, channelId, reply, next });
}

module.exports = { history, join, leave, find, post, player, client, answer, isText, channelIdOf,
  clone: data.copy, MAX_BODY };
