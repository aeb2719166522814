'use strict';
// The mail of one client connection (lib/city.js): the canned conversations and system messages
// of data/mail.json on first use, read marks, new mails and replies, leaving and deleting, the
// blocked players, and the unread counts pushed after each read or delete.

const data = require('./data');
const city = require('./city');
const reports = require('./reports');
const path = require('path');
const fs = require('fs');

const canned = JSON.parse(fs.readFileSync(path.join(data.dir, 'mail.json'), 'utf8'));
const MAX_CONVERSATIONS = 200;

const ROUTES = ['city.cityHandler.getInbox', 'city.messagesHandler.readConversation',
  'city.messagesHandler.readSystemMessage', 'city.messagesHandler.claimItemsFromSystemMessage',
  'city.messagesHandler.startConversation', 'city.messagesHandler.replyToConversation',
  'city.messagesHandler.leaveConversation', 'city.messagesHandler.deleteMessages',
  'city.messagesHandler.blockUser', 'city.messagesHandler.unblockUser'];

function of(state) {
  if (!state.mail) {
    state.mail = {
      conversations: data.copy(canned.conversations),
      systemMessages: data.copy(canned.systemMessages),
      blocked: new Set(),
      nextConversation: 500,
      nextMessage: 9500,
    };
  }
  return state.mail;
}

// A whole decimal id sent as text ("12345"); null otherwise.
function textId(value) {
  return typeof value === 'string' && /^[0-9]{1,10}$/.test(value) ? Number(value) : null;
}

function isUnread(conversation) {
  return (conversation.messages || []).some((m) => !m.read && m.sender && m.sender.id !== canned.player);
}

function unreadCounts(state) {
  const mail = of(state);
  return {
    unreadConversations: Object.values(mail.conversations).filter(isUnread).length,
    unreadReports: reports.list(state).msg.reports.filter((r) => !r.read).length,
    systemMessages: Object.values(mail.systemMessages).filter((m) => !m.read).length,
  };
}

function pushUnread(state) {
  setImmediate(() => city.push(state, 'onRefreshUnreadMessages', unreadCounts(state)));
}

function now() {
  return new Date().toISOString();
}

// {} -> {"code": 200, "msg": {"conversations": {id: ...}, "systemMessages": {id: ...}}}.
function inbox(state) {
  const mail = of(state);
  return { code: 200, msg: { conversations: data.copy(mail.conversations),
    systemMessages: data.copy(mail.systemMessages) } };
}

// {"conversationId": id as text} -> 200 and the unread push, the messages now read; 500 for an
// unknown conversation or an id that is not text.
function readConversation(state, msg) {
  const conversation = of(state).conversations[textId((msg || {}).conversationId)];
  if (!conversation) return { code: 500 };
  for (const m of conversation.messages || []) m.read = true;
  pushUnread(state);
  return { code: 200, msg: {} };
}

// {"messageId": id as text} -> 200 and the unread push; 500 for an unknown one.
function readSystemMessage(state, msg) {
  const message = of(state).systemMessages[textId((msg || {}).messageId)];
  if (!message) return { code: 500 };
  message.read = true;
  pushUnread(state);
  return { code: 200, msg: {} };
}

// {"messageId": number} -> 200, the items claimed; 500 with "msg" for a claimed one or one
// without items, 500 for an unknown one.
function claimItems(state, msg) {
  const id = (msg || {}).messageId;
  const message = Number.isInteger(id) ? of(state).systemMessages[id] : undefined;
  if (!message) return { code: 500 };
  if (!Array.isArray(message.items)) return { code: 500, msg: 'no items to claim' };
  if (message.claimed) return { code: 500, msg: 'already claimed' };
  message.claimed = true;
  return { code: 200, msg: { items: data.copy(message.items) } };
}

function newMessage(mail, body) {
  return { id: mail.nextMessage++, read: true, timestamp: now(), body,
    sender: { id: canned.player, name: 'Tester', allianceAcronym: 'WLF', avatarId: 105, side: 1 } };
}

// {"recipientId": number (0: the player's alliance), "subject", "body"} -> 200 {"conversationId"};
// 500 when a key is missing or of another kind, or the recipient is blocked or the player.
function startConversation(state, msg) {
  const mail = of(state);
  const { recipientId, subject, body } = msg || {};
  if (!Number.isInteger(recipientId) || recipientId < 0 || recipientId === canned.player ||
      typeof subject !== 'string' || typeof body !== 'string' || mail.blocked.has(recipientId)) {
    return { code: 500 };
  }
  if (Object.keys(mail.conversations).length >= MAX_CONVERSATIONS) return { code: 500 };
  const id = mail.nextConversation++;
  mail.conversations[id] = { id, subject, allianceId: recipientId === 0 ? 77 : 0,
    members: [{ id: canned.player, name: 'Tester', allianceAcronym: 'WLF' }, { id: recipientId }],
    messages: [newMessage(mail, body)] };
  return { code: 200, msg: { conversationId: id } };
}

// {"conversation_id": id as text, "body"} -> 200, the reply appended; 500 otherwise.
function reply(state, msg) {
  const mail = of(state);
  const conversation = mail.conversations[textId((msg || {}).conversation_id)];
  if (!conversation || typeof msg.body !== 'string') return { code: 500 };
  if (!Array.isArray(conversation.messages)) conversation.messages = [];
  if (conversation.messages.length < 100) conversation.messages.push(newMessage(mail, msg.body));
  return { code: 200, msg: {} };
}

// {"conversationId": id as text} -> 200, the conversation gone; 500 for an unknown one.
function leave(state, msg) {
  const mail = of(state);
  const id = textId((msg || {}).conversationId);
  if (!mail.conversations[id]) return { code: 500 };
  delete mail.conversations[id];
  return { code: 200, msg: {} };
}

// {"ids": [numbers], "type": "conversation" or "report"} -> 200 and the unread push; 500 for
// another type or ids that are not an array of numbers.
function deleteMessages(state, msg) {
  const { ids, type } = msg || {};
  if (!Array.isArray(ids) || !ids.every(Number.isInteger)) return { code: 500 };
  if (type === 'conversation') {
    const mail = of(state);
    for (const id of ids) delete mail.conversations[id];
  } else if (type === 'report') {
    reports.remove(state, ids);
  } else {
    return { code: 500 };
  }
  pushUnread(state);
  return { code: 200, msg: {} };
}

// {"userId": id as text} -> 200, the player blocked; 500 for an id that is not text or the player.
function block(state, msg) {
  const id = textId((msg || {}).userId);
  if (id === null || id === canned.player) return { code: 500 };
  of(state).blocked.add(id);
  return { code: 200, msg: {} };
}

// {"userId": id as text} -> 200 for a blocked player, now unblocked; 500 otherwise.
function unblock(state, msg) {
  const id = textId((msg || {}).userId);
  if (!of(state).blocked.delete(id)) return { code: 500 };
  return { code: 200, msg: {} };
}

// "onNewMessage" {"conversationId", "sender"} pushed: from the canned sender (a new unread
// message in conversation 301), or from the player himself when `own` is set.
function pushNew(state, own) {
  const mail = of(state);
  const sender = own ? newMessage(mail, '').sender : data.copy(canned.pushSender);
  const conversation = mail.conversations[301];
  if (conversation && !own && conversation.messages.length < 100) {
    conversation.messages.push({ id: mail.nextMessage++, read: false, timestamp: now(),
      body: 'Still there?', sender: data.copy(sender) });
  }
  setImmediate(() => city.push(state, 'onNewMessage', { conversationId: 301, sender }));
  return { code: 200, msg: {} };
}

module.exports = {
  ROUTES, inbox, readConversation, readSystemMessage, claimItems, startConversation, reply, leave,
  deleteMessages, block, unblock, pushNew, blocked: (state) => [...of(state).blocked],
};
