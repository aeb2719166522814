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

// A new unread report (the canned "pushed" one, its id and day counting up) joins the list, then
// "onNewReport" {} is pushed. Reply: {"code": 200, "msg": {"id"}}.
function push(state) {
  const reports = of(state);
  const report = data.copy(canned.pushed);
  report.id += reports.pushed;
  report.timestamp = `2026-12-20T08:${String(reports.pushed % 60).padStart(2, '0')}:00.000Z`;
  reports.pushed += 1;
  reports.list.push(report);
  setImmediate(() => city.push(state, 'onNewReport', {}));
  return { code: 200, msg: { id: report.id } };
}

// The listed reports with these ids taken out.
function remove(state, ids) {
  const reports = of(state);
  reports.list = reports.list.filter((r) => !ids.includes(r.id));
}

module.exports = { list, read, push, remove };
