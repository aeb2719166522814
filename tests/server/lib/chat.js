'use strict';
// The chat backend's state. Every channel keeps its history, oldest first: the canned messages of
// data/chat.json (in the shape each has there, wrapped or bare), then the newest MAX_KEPT messages
// sent or pushed since the server started (wrapped). Its members are client connections, named by
// the frontend server and session id, so parallel clients of the same user stay apart; a push
// reaches each member through the connector's sessionPushRemote. For a test a connection may hold
// its chat replies back and release them one by one, each as it is or with another code, and may
// move into a world of its own: the same channel ids, but channels only the connections of that
// world share, each starting from its canned messages, so parallel tests do not see each other's.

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
const MAX_WORLD = 200;     // the longest world name taken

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
const worlds = new Map();  // connection -> its world's name; none is the shared world
let nextMessageId = 8000001;

function key(session) {
  return `${session.frontendId}:${session.id}`;
}

// The connection's world ('' for the shared one); at most MAX_CLIENTS connections are kept in one
// of their own, the oldest goes back to the shared world first.
function setWorld(session, world) {
  worlds.delete(key(session));
  if (!world) return;
  if (worlds.size >= MAX_CLIENTS) worlds.delete(worlds.keys().next().value);
  worlds.set(key(session), world);
}

// The channel `id` as the connection sees it (no connection: the shared world).
function channel(session, id) {
  const world = session ? worlds.get(key(session)) : undefined;
  const name = world === undefined ? id : `${world}\u0000${id}`;
  let found = channels.get(name);
  if (found) return found;
  if (channels.size >= MAX_CHANNELS) {
    for (const [other, c] of channels) {
      if (!c.keep) {
        channels.delete(other);
        break;
      }
    }
  }
  const cannedHere = Object.prototype.hasOwnProperty.call(canned, id);
  found = { canned: data.copy(cannedHere ? canned[id] : []), kept: [], members: new Map(),
    keep: cannedHere && world === undefined };
  channels.set(name, found);
  return found;
}

function history(session, id) {
  const c = channel(session, id);
  return c.canned.concat(c.kept);
}

function join(session, id) {
  const members = channel(session, id).members;
  members.delete(key(session));
  if (members.size >= MAX_MEMBERS) members.delete(members.keys().next().value);
  members.set(key(session), { frontendId: session.frontendId, sessionId: session.id });
}

function leave(session, id) {
  channel(session, id).members.delete(key(session));
}

// The message object of a history entry in either shape.
function messageOf(entry) {
  return entry && typeof entry.message === 'object' && entry.message ? entry.message : entry;
}

function find(session, channelId, messageId) {
  return history(session, channelId).map(messageOf).find((m) => m && String(m.id) === String(messageId));
}

function push(app, member, route, body) {
  app.rpc.connector.sessionPushRemote.pushToSession.toServer(
    member.frontendId, member.sessionId, route, body,
    (err) => { if (err) console.error(`[chat] push ${route} failed: ${err}`); });
}

// A new message of `sender` on the channel of `session`'s world: kept in its history and pushed,
// wrapped, to every member and to the connections in `also`. Gives the wrapped message.
function post(app, session, channelId, sender, body, also) {
  const wrapped = {
    channelId,
    message: Object.assign({ id: nextMessageId++, body, timestamp: new Date().toISOString() },
      sender),
  };
  const c = channel(session, channelId);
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
  setWorld, clone: data.copy, MAX_BODY, MAX_WORLD };
