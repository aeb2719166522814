'use strict';
// The player's profile on the state of the client's connection (lib/city.js): the name and the
// avatar the connection chose, pushed with "onRefreshUser" as the login's user record with those
// changes; the country codes of the player and the alliance; the referral code check and the list
// of referred players.

const city = require('./city');
const data = require('./data');

const MAX_NAME = 12;
// A name another player holds already.
const TAKEN_NAMES = ['Taken'];
// The code whose owner has referred as many players as allowed.
const FULL_CODE = 'FULL01';
const REFERRALS = [
  { id: 2000501, name: 'Astrid', allianceAcronym: 'WLF', castleLevel: 7 },
  { id: 2000502, name: 'Bram', allianceAcronym: '', castleLevel: 3 },
];

const FAIL = { code: 500 };
const OK = { code: 200, msg: {} };

function loginUser() {
  return ((data.entry.default || {}).msg || {}).user || {};
}

function ownCode() {
  return (((data.initGame || {}).msg || {}).player || {}).referralCode;
}

// "onRefreshUser" {"user"}: the login's user record with the connection's changes, after the reply.
function pushUser(state) {
  const user = Object.assign(data.copy(loginUser()), state.profile || {});
  setImmediate(() => city.push(state, 'onRefreshUser', { user }));
}

function change(state, values) {
  state.profile = Object.assign(state.profile || {}, values);
  pushUser(state);
}

// {"name"}: a text of 1 to 12 characters; a taken one is refused.
function changeName(state, msg) {
  const name = msg && msg.name;
  if (typeof name !== 'string' || name.length < 1 || [...name].length > MAX_NAME) return FAIL;
  if (TAKEN_NAMES.includes(name)) return { code: 500, msg: { errorMessage: 'Name taken' } };
  change(state, { name });
  return OK;
}

// {"avatarId"}: a number, type 1 to 99 on side 0 to 2.
function changeAvatar(state, msg) {
  const id = msg && msg.avatarId;
  if (!Number.isInteger(id) || id % 100 < 1 || id >= 300) return FAIL;
  change(state, { avatarId: id });
  return OK;
}

// {"code"}: two upper-case letters; the player's own is kept for the later user pushes.
function setCountryCode(state, msg, isPlayer) {
  const code = msg && msg.code;
  if (typeof code !== 'string' || !/^[A-Z]{2}$/.test(code)) return FAIL;
  if (isPlayer) state.profile = Object.assign(state.profile || {}, { countryCode: code });
  return OK;
}

// {"referralCode"}: the player's own code and the full one are refused with their reasons; an
// empty one without.
function setReferrer(msg) {
  const code = msg && msg.referralCode;
  if (typeof code !== 'string' || code === '') return FAIL;
  if (code === ownCode()) return { code: 500, msg: { errorMessage: 'User cannot refer himself' } };
  if (code === FULL_CODE) {
    return { code: 500, msg: { errorMessage: 'max number of referrals reached' } };
  }
  return OK;
}

function getReferrals() {
  return { code: 200, msg: { referrals: data.copy(REFERRALS) } };
}

module.exports = {
  changeName, changeAvatar, setCountryCode, setReferrer, getReferrals, change, FULL_CODE,
  REFERRALS, TAKEN_NAMES,
};
