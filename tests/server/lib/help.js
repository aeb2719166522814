'use strict';
// Alliance help of one client connection (lib/city.js): the player's own request pushed back
// after a help request, the alliance points a help earns, and the help pushes a test sends.

const data = require('./data');
const city = require('./city');

// What each helped request earns.
const POINTS_PER_HELP = 25;

const PUSH_ROUTES = ['onHelpRequest', 'onHelpReceived', 'onRefreshAlliancePoints', 'onRefreshEvent',
  'onRefreshAllianceEventPoints', 'onRefreshAllianceEvent'];

function user() {
  return (((data.entry || {}).default || {}).msg || {}).user || {};
}

// The connection's points, from the login data's "alliancePoints" on first use.
function points(state) {
  if (!state.help) {
    const p = ((data.initGame || {}).msg || {}).player || {};
    const given = p.alliancePoints || {};
    state.help = {
      total: Number.isSafeInteger(given.total) ? given.total : 0,
      pointsFromHelping: Number.isSafeInteger(given.pointsFromHelping) ? given.pointsFromHelping : 0,
    };
  }
  return state.help;
}

// The player's own request of a construction slot, as "onHelpRequest" carries it.
function pushOwnRequest(state, type, timer) {
  const me = user();
  city.push(state, 'onHelpRequest', {
    userId: me.id, playerName: me.name, type, what: timer.type_id, level: timer.level,
    helps_requested: timer.helps_requested, helps_received: timer.helps_received, helpers: {},
  });
}

// Every entry of another player earns its points; then "onRefreshAlliancePoints".
function helpAll(state, requests) {
  const me = user();
  const helped = requests.filter((r) => r && typeof r === 'object' && Number(r.userId) !== me.id);
  const held = points(state);
  held.total += POINTS_PER_HELP * helped.length;
  held.pointsFromHelping += POINTS_PER_HELP * helped.length;
  city.push(state, 'onRefreshAlliancePoints',
    { total: held.total, pointsFromHelping: held.pointsFromHelping });
}

module.exports = { PUSH_ROUTES, POINTS_PER_HELP, points, pushOwnRequest, helpAll };
