'use strict';
// The points of the alliance's members in the running alliance event and in the alliance part
// of the kingdom event: canned (data/events.json, from data/generate.py), the same for every
// connection, best first.

const fs = require('fs');
const path = require('path');
const data = require('./data');

const file = path.join(data.dir, 'events.json');
const canned = fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : {};

// {} -> {"members": [{"id", "name", "points"}]}.
function members(key) {
  return { code: 200, msg: { members: data.copy(canned[key] || []) } };
}

module.exports = {
  alliance: () => members('eventMembers'),
  kingdom: () => members('kvkEventMembers'),
  ROUTES: ['city.allianceHandler.eventMembers', 'city.allianceHandler.kvkEventMembers'],
};
