'use strict';
// The kingdom's rankings and the finished events of the test server: canned, the same for every
// connection. The canned player (Tester, 1048213) and its alliance (WLF, 3107) stand on every
// board; each board also holds a row of value 0 (the client skips such rows) and a name holding
// mark-up characters.

const PLAYER = { id: 1048213, name: 'Tester', acronym: 'WLF', allianceId: 3107 };

const PLAYER_ROWS = [
  { id: 2000000, name: 'Ragnhild', allianceAcronym: 'WLF', allianceId: 3107, avatarId: 105, countryCode: 'NO' },
  { id: 3000000, name: 'IronFist', allianceAcronym: 'RED', allianceId: 4410, avatarId: 203, countryCode: 'DE' },
  { id: PLAYER.id, name: PLAYER.name, allianceAcronym: PLAYER.acronym, allianceId: PLAYER.allianceId, avatarId: 203, countryCode: 'GB' },
  { id: 3300001, name: '[ff0000]Loner', allianceAcronym: '', allianceId: 0, avatarId: 101, countryCode: 'IT' },
  { id: 3300002, name: 'Idle', allianceAcronym: '', allianceId: 0, avatarId: 102, countryCode: 'FR' },
];
const ALLIANCE_ROWS = [
  { id: 4410, name: 'Red Banner', allianceAcronym: 'RED' },
  { id: PLAYER.allianceId, name: 'Wolves of the North', allianceAcronym: PLAYER.acronym },
  { id: 5120, name: 'Night Owls', allianceAcronym: 'OWL' },
  { id: 6000, name: 'Iron Bears', allianceAcronym: 'BER' },
];
// The first value of each board; every next row has less, the last one 0.
const BOARDS = {
  playersByPower: 9800000, playersByResourcesGathered: 64000000, playersByTroopsKilled: 120000,
  playersByMonstersKilled: 2400, alliancesByPower: 88000000, alliancesByResourcesGathered: 510000000,
  alliancesByTroopsKilled: 900000, alliancesByMonstersKilled: 15000,
};

function valuesOf(top, count) {
  const values = [];
  for (let i = 0; i < count - 1; i++) values.push(Math.round(top / (i + 1)));
  values.push(0);
  return values;
}

// One board's rows: {"name", "value", "allianceAcronym", "id", "avatarId", "rank",
// "countryCode", "allianceStatus", "allianceId", "side"}.
function rowsOf(type) {
  const players = type.startsWith('players');
  const source = players ? PLAYER_ROWS : ALLIANCE_ROWS;
  const values = valuesOf(BOARDS[type], source.length);
  return source.map((row, i) => ({
    name: row.name, value: values[i], allianceAcronym: row.allianceAcronym, id: row.id,
    avatarId: row.avatarId || 0, rank: i + 1, countryCode: row.countryCode || 'XX',
    allianceStatus: players ? 'join' : 'open', allianceId: players ? row.allianceId : row.id,
    side: players ? 2 : 0,
  }));
}

// {"type"}: the board's rows; an unknown type (the empty one too) {"code":500}.
function board(msg) {
  const type = msg && msg.type;
  if (typeof type !== 'string' || !Object.prototype.hasOwnProperty.call(BOARDS, type)) {
    return { code: 500, msg: { error: `no leaderboard ${type}` } };
  }
  return { code: 200, msg: { rows: rowsOf(type) } };
}

// {}: the first row of every board as {"name", "allianceAcronym", "value"}.
function leaders() {
  const out = {};
  for (const type of Object.keys(BOARDS)) {
    const top = rowsOf(type)[0];
    out[type] = { name: top.name, allianceAcronym: top.allianceAcronym, value: top.value };
  }
  return { code: 200, msg: out };
}

// {}: the players' power board with "power" in place of "value".
function playersByPower() {
  const rows = rowsOf('playersByPower').map((row) => {
    const out = Object.assign({}, row, { power: row.value });
    delete out.value;
    return out;
  });
  return { code: 200, msg: { rows } };
}

// {}: the alliances' power board as {"name", "power", "acronym"}, weakest first (the client
// sorts it).
function alliancesByPower() {
  const rows = rowsOf('alliancesByPower').reverse()
    .map((row) => ({ name: row.name, power: row.value, acronym: row.allianceAcronym }));
  return { code: 200, msg: { rows } };
}

const ITEMS = [{ id: 3005, amount: 2 }];
const GIFTS = [{ id: 3005, amount: 5 }];

function winner(rank, acronym, name, kingdomName, prizeKey, prizes) {
  return { rank: String(rank), allianceAcronym: acronym, name, kingdomName, [prizeKey]: prizes };
}

// The player's finished events ("events"), the alliance's ("allianceEvents") and the
// kingdom-against-kingdom ones ("events"): a kingdom event with an empty player list, and one
// without "kingdoms".
const HISTORY = {
  user: {
    key: 'events',
    events: [
      { id: 41, type: 'killTroops', startAt: '2027-01-08T08:00:00.000Z', finishAt: '2027-01-10T08:00:00.000Z',
        winners: [winner(1, 'WLF', 'Tester', 'Kingdom 1', 'items', ITEMS),
          winner(2, '', '[b]Loner', 'Kingdom 1', 'items', ITEMS)] },
      { id: 40, type: 'gatherResources', startAt: '2027-01-01T08:00:00.000Z', finishAt: '2027-01-03T08:00:00.000Z',
        winners: [winner(1, 'RED', 'IronFist', 'Kingdom 1', 'items', ITEMS)] },
    ],
  },
  alliance: {
    key: 'allianceEvents',
    events: [
      { id: 52, type: 'defeatMonsters', startAt: '2027-01-05T08:00:00.000Z', finishAt: '2027-01-07T08:00:00.000Z',
        winners: [winner(1, 'WLF', 'Wolves of the North', 'Kingdom 1', 'gifts', GIFTS),
          winner(2, 'RED', 'Red Banner', 'Kingdom 1', 'gifts', GIFTS)] },
    ],
  },
  kingdom: {
    key: 'events',
    events: [
      { id: 63, type: 'challenge', startAt: '2027-01-09T08:00:00.000Z', finishAt: '2027-01-11T08:00:00.000Z',
        kingdoms: [{ k: 1, points: 5200 }, { k: 7, points: 4100 }], players: [],
        alliances: [winner(1, 'WLF', 'Wolves of the North', 'Kingdom 1', 'gifts', GIFTS)] },
      { id: 62, type: 'challenge', startAt: '2027-01-02T08:00:00.000Z', finishAt: '2027-01-04T08:00:00.000Z',
        players: [winner(1, 'WLF', 'Tester', 'Kingdom 1', 'items', ITEMS)],
        alliances: [winner(1, 'RED', 'Red Banner', 'Kingdom 1', 'gifts', GIFTS)] },
    ],
  },
};

function history(kind) {
  const h = HISTORY[kind];
  return { code: 200, msg: { [h.key]: h.events } };
}

module.exports = {
  board, leaders, playersByPower, alliancesByPower, history, PLAYER,
  ROUTES: ['city.leaderboardHandler.getLeaderboard',
    'city.leaderboardHandler.getLeaderboards',
    'city.leaderboardHandler.getPlayersByPower',
    'city.leaderboardHandler.getAlliancesByPower',
    'city.leaderboardHandler.getPlayersByResourcesGathered',
    'city.leaderboardHandler.getAlliancesByResourcesGathered',
    'city.leaderboardHandler.getPlayersByTroopsKilled',
    'city.leaderboardHandler.getAlliancesByTroopsKilled',
    'city.cityHandler.getEventsHistory',
    'city.allianceHandler.getEventsHistory',
    'city.cityHandler.getKingdomEventsHistory',
    'city.googleQuestsHandler.start',
    'city.googleQuestsHandler.collect'],
};
