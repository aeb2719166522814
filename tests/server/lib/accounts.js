'use strict';
// The e-mail accounts of the test server. The canned ones (below) can log in on the connector
// ("loginType" "email" with their address and password), are taken for a registration and get a
// password reset mail; the auth server also keeps, per process, the addresses registered since it
// started (taken from then on). A login with "startNewAccount" true gets a fresh game account
// (no side chosen yet, the first portrait).

const data = require('./data');

const CANNED = {
  'tester@zolt.test': 'secret-123',
};

const registered = new Set();
let newAccounts = 0;

function known(email) {
  return typeof email === 'string' && Object.prototype.hasOwnProperty.call(CANNED, email);
}

// {"code": 200} for a free address (it is taken from then on), else the database's duplicate
// error as the real server words it.
function register(email, password) {
  if (typeof email !== 'string' || email === '' || typeof password !== 'string' || password === '') {
    return { code: 500, msg: { message: 'email and password are required' } };
  }
  const key = email.toLowerCase();
  if (known(key) || registered.has(key)) {
    return { code: 500, msg: { code: 'ER_DUP_ENTRY', message: `ER_DUP_ENTRY: Duplicate entry '${email}' for key 'email'` } };
  }
  registered.add(key);
  return { code: 200, msg: {} };
}

// The connector's reply to a login that carries an e-mail or new-account variant, or null for
// any other login (the canned replies by "newUid" answer those).
function loginReply(msg) {
  if (msg.loginType === 'email') {
    if (known(msg.email) && CANNED[msg.email] === msg.password) {
      return data.copy(data.entry.default);
    }
    return { code: 1003, msg: {} };
  }
  if (msg.startNewAccount === true) {
    const reply = data.copy(data.entry.default);
    newAccounts += 1;
    reply.msg.user._id = `test-user-new-${process.pid}-${newAccounts}`;
    reply.msg.user.name = `Newcomer ${newAccounts}`;
    // No side chosen yet, the first portrait.
    reply.msg.user.side = 0;
    reply.msg.user.avatarId = 1;
    return reply;
  }
  return null;
}

module.exports = { known, register, loginReply };
