'use strict';
// The reports of one client connection (lib/city.js): the canned list of data/reports.json on
// first use, its read marks, and the new report a test has pushed.

const data = require('./data');
const city = require('./city');
const path = require('path');
const fs = require('fs');

const canned = JSON.parse(fs.readFileSync(path.join(data.dir, 'reports.json'), 'utf8'));

function of(state) {
  if (!state.reports) state.reports = { list: data.copy(canned.reports), pushed: 0 };
  return state.reports;
}

// {} -> {"code": 200, "msg": {"reports": [...]}}, the list newest last as the server keeps it.
function list(state) {
  return { code: 200, msg: { reports: data.copy(of(state).list) } };
}

// {"reportId": n} -> {"code": 200, "msg": {}} for a listed report, now read; else {"code": 500}.
function read(state, msg) {
  const id = Number((msg || {}).reportId);
  const report = of(state).list.find((r) => r.id === id);
  if (!Number.isInteger(id) || !report) return { code: 500 };
  report.read = true;
  return { code: 200, msg: {} };
}

const MAX_PUSHED = 1000;
const FIRST_PUSHED_AT = Date.parse(canned.pushed.timestamp);

// `count` (1 by default, at most 1000) new unread reports (the canned "pushed" one, its id
// counting up and its time a minute later each) join the list, then one "onNewReport" {} is
// pushed. Reply: {"code": 200, "msg": {"id"}}, the last one's id; another count {"code": 400}.
function push(state, msg) {
  const count = msg && msg.count !== undefined ? Number(msg.count) : 1;
  if (!Number.isInteger(count) || count < 1 || count > MAX_PUSHED)
    return { code: 400, msg: { error: `"count" is 1 to ${MAX_PUSHED}` } };
  const reports = of(state);
  let report = null;
  for (let i = 0; i < count; i += 1) {
    report = data.copy(canned.pushed);
    report.id += reports.pushed;
    report.timestamp = new Date(FIRST_PUSHED_AT + reports.pushed * 60000).toISOString();
    reports.pushed += 1;
    reports.list.push(report);
  }
  setImmediate(() => city.push(state, 'onNewReport', {}));
  return { code: 200, msg: { id: report.id } };
}

// The listed reports with these ids taken out.
function remove(state, ids) {
  const reports = of(state);
  reports.list = reports.list.filter((r) => !ids.includes(r.id));
}

module.exports = { list, read, push, remove };
