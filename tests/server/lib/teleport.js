'use strict';
// The teleport of the player's castle: "city.cityHandler.useItem" with a "destination" {"x", "y"}
// (numbers as text, on the world grid; a fraction is cut off) spends the teleport item as any item use does
// (lib/items.js: an owned one, or one bought with "spendGold"), then pushes "onRefreshUser" with
// the castle at the destination and answers {"code": 200, "msg": {}}. The busy destination below
// stands for a castle with marches out: {"code": 500, "msg": {"errorMessage"}} that names them.
// A destination off the map, or an item that is not a teleport, is refused with {"code": 500}.
// A random teleport ({"id"} alone) moves the castle to a place the server draws.

const data = require('./data');
const items = require('./items');
const alliance = require('./alliance');

const MAX_COORD = 16383;
const BUSY_DESTINATION = { x: 1111, y: 333 };
const BUSY_TEXT = 'Cannot teleport with active marches';
const FAIL = { code: 500 };

// A coordinate as the client writes it (decimal text, a fraction cut off); NaN off the map.
function coordinate(text) {
  if (typeof text !== 'string' || !/^[0-9]+(\.[0-9]+)?$/.test(text)) return NaN;
  const n = Math.floor(Number(text));
  return n <= MAX_COORD ? n : NaN;
}

function isTeleport(id) {
  const record = (((data.config || {}).gameItems) || {})[String(id)];
  return Boolean(record) && record.category === 'teleport';
}

// Request: {"id", "destination": {"x", "y"}, "spendGold"?}. `answer` gets the reply, for a
// teleport once the connector has the user push (so the client has it before the reply).
function use(state, msg, app, session, answer) {
  const destination = msg.destination;
  if (!destination || typeof destination !== 'object' || !isTeleport(msg.id)) return answer(FAIL);
  const x = coordinate(destination.x);
  const y = coordinate(destination.y);
  if (Number.isNaN(x) || Number.isNaN(y)) return answer(FAIL);
  if (x === BUSY_DESTINATION.x && y === BUSY_DESTINATION.y)
    return answer({ code: 500, msg: { errorMessage: BUSY_TEXT } });
  const used = items.use(state, msg).reply;
  if (used.code !== 200) return answer(used);
  return alliance.moveCastle(app, session, x, y, () => answer({ code: 200, msg: {} }));
}

// A random teleport item (catalogue "type" "random").
function isRandom(id) {
  const record = (((data.config || {}).gameItems) || {})[String(id)];
  return isTeleport(id) && record.type === 'random';
}

// The places a random teleport draws from, in turn: free tiles of the home kingdom (x + y even,
// as the map's records stand), none of them the busy destination.
const RANDOM_PLACES = [{ x: 612, y: 344 }, { x: 731, y: 455 }, { x: 588, y: 702 }, { x: 805, y: 261 }];

// Request: {"id", "spendGold"?}, a random teleport. The item use of lib/items.js; when it is
// allowed, "onRefreshUser" with the castle at the next drawn place, then {"code": 200, "msg": {}}.
function useRandom(state, msg, app, session, answer) {
  const used = items.use(state, msg).reply;
  if (used.code !== 200) return answer(used);
  const drawn = state.randomTeleports || 0;
  state.randomTeleports = drawn + 1;
  const place = RANDOM_PLACES[drawn % RANDOM_PLACES.length];
  return alliance.moveCastle(app, session, place.x, place.y, () => answer({ code: 200, msg: {} }));
}

module.exports = { use, isRandom, useRandom };
