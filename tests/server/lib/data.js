'use strict';
// Canned replies, read once per process from the data folder (tests/server/data, or the folder
// named by ZOLT_SERVER_DATA_DIR). The configuration id is the MD5 of config.json as stored, so
// editing the configuration makes every cached id stale.

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const dir = process.env.ZOLT_SERVER_DATA_DIR || path.join(__dirname, '..', 'data');

function readText(name) {
  return fs.readFileSync(path.join(dir, name), 'utf8');
}

function readJson(name) {
  return JSON.parse(readText(name));
}

// A data folder without the map's zones has an empty map.
function readOptionalJson(name, fallback) {
  return fs.existsSync(path.join(dir, name)) ? readJson(name) : fallback;
}

const configText = readText('config.json');

const data = {
  dir,
  config: JSON.parse(configText),
  configId: crypto.createHash('md5').update(configText).digest('hex'),
  gate: readJson('gate.json'),
  entry: readJson('entry.json'),
  initGame: readJson('initGame.json'),
  postInitGame: readJson('postInitGame.json'),
  map: readOptionalJson('map.json', { zones: {} }),
};

// Replies are copies, so a handler can add to one without changing the next.
data.copy = (value) => JSON.parse(JSON.stringify(value));

module.exports = data;
