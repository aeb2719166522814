'use strict';
// The kingdom titles of the canned wonders: who holds which title in each real kingdom, and the
// king's assignment of a title, which the connection's player may make only while crowned
// (`city.allianceTestHandler.crown`, lib/alliance.js). Assignments change nothing here: the
// holders are the canned ones.

const alliance = require('./alliance');

// Kingdom 1, the player's: Osric is its king, the player the Architect, DukeOfEarl the Buffoon;
// title 42 is one the configuration lacks.
const TITLES = {
  1: [
    { titleId: 1, userId: 2000137, userName: 'Osric', allianceAcronym: 'WLF' },
    { titleId: 9, userId: 1048213, userName: 'Tester', allianceAcronym: 'WLF' },
    { titleId: 10, userId: 3000422, userName: 'DukeOfEarl', allianceAcronym: 'RED' },
    { titleId: 42, userId: 3000211, userName: 'NightRaven', allianceAcronym: 'RED' },
  ],
};

const FIRST_TITLE = 2;
const LAST_TITLE = 17;

// Request: {"kingdomId": the real kingdom as decimal text}. Reply: {"code": 200, "msg":
// {"titles": [{"titleId", "userId", "userName", "allianceAcronym"}]}}, empty for a kingdom without
// holders; {"code": 500} for a kingdom id that is no decimal text.
function titles(msg) {
  const id = msg.kingdomId;
  if (typeof id !== 'string' || !/^\d+$/.test(id)) return { code: 500 };
  return { code: 200, msg: { titles: (TITLES[Number(id)] || []).map((t) => Object.assign({}, t)) } };
}

// Request: {"kingdomId", "userId", "titleId"} (numbers). The crowned player giving a title 2 to
// 17: {"code": 200, "msg": {}}; otherwise {"code": 500}.
function assign(app, session, msg) {
  const numbers = ['kingdomId', 'userId', 'titleId'].every((k) => Number.isSafeInteger(msg[k]));
  const title = Number(msg.titleId);
  if (!numbers || !alliance.of(app, session).king || title < FIRST_TITLE || title > LAST_TITLE)
    return { code: 500 };
  return { code: 200, msg: {} };
}

module.exports = { titles, assign, ROUTES: ['city.wonderHandler.getTitles', 'city.wonderHandler.assignTitle'] };
