#!/usr/bin/env node
'use strict';
// Starts and stops the test server for CTest's fixture "pomelo_server".
//
//   node fixture.js start --ports-file F --pid-file P --log L [--timeout S] [--lifetime S]
//   node fixture.js stop  --ports-file F --pid-file P [--log L]
//
// start: stops a server left by an earlier run (its pid file), starts run.js in a session of its
// own with free loopback ports and its output in the log, and returns once the ports file is
// written. The server stops itself after --lifetime seconds (default 3600) should nobody stop
// it. stop: ends that server (its whole process group), waits for it, removes both files.

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');

function parse(argv) {
  const opts = { command: argv[0], timeout: 30, lifetime: 3600 };
  for (let i = 1; i < argv.length; i++) {
    const key = argv[i].replace(/^--/, '');
    const value = argv[++i];
    if (value === undefined) throw new Error(`${argv[i - 1]} needs a value`);
    opts[key.replace(/-(.)/g, (_, c) => c.toUpperCase())] = value;
  }
  for (const need of ['portsFile', 'pidFile']) {
    if (!opts[need]) throw new Error(`--${need.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)} is needed`);
  }
  opts.timeout = Number(opts.timeout);
  opts.lifetime = Number(opts.lifetime);
  return opts;
}

// /proc/<pid>/stat: "pid (comm) state ppid pgrp ...", comm may hold blanks and parentheses.
function procStat(pid) {
  try {
    const text = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
    return { state: fields[0], pgrp: Number(fields[2]) };
  } catch (e) {
    return null;
  }
}

const hasProc = fs.existsSync('/proc/self/stat');

// Running, not merely a zombie waiting for whoever adopted it to reap it.
function alive(pid) {
  if (hasProc) {
    const stat = procStat(pid);
    return stat !== null && stat.state !== 'Z';
  }
  try {
    process.kill(pid, 0);
    return true;
  } catch (e) {
    return e.code === 'EPERM';
  }
}

// Whether any process of the group still runs.
function groupAlive(pgid) {
  if (!hasProc) {
    try {
      process.kill(-pgid, 0);
      return true;
    } catch (e) {
      return false;
    }
  }
  return fs.readdirSync('/proc').some((name) => {
    if (!/^\d+$/.test(name)) return false;
    const stat = procStat(name);
    return stat !== null && stat.pgrp === pgid && stat.state !== 'Z';
  });
}

// The pid is ours only while it still runs run.js: a pid can be reused after a reboot.
function isOurServer(pid) {
  try {
    return fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(path.join(__dirname, 'run.js'));
  } catch (e) {
    return !hasProc && alive(pid);
  }
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

function remove(file) {
  try { fs.unlinkSync(file); } catch (e) { /* not there */ }
}

function tail(file, lines = 40) {
  try {
    return fs.readFileSync(file, 'utf8').split('\n').slice(-lines).join('\n');
  } catch (e) {
    return '';
  }
}

function signalGroup(pid, signal) {
  try {
    process.kill(-pid, signal); // run.js leads its own process group
  } catch (e) {
    try { process.kill(pid, signal); } catch (e2) { /* gone */ }
  }
}

async function stopServer(opts) {
  let pid = null;
  try {
    pid = Number(fs.readFileSync(opts.pidFile, 'utf8').trim());
  } catch (e) {
    /* no server recorded */
  }
  if (pid && isOurServer(pid)) {
    signalGroup(pid, 'SIGTERM');
    const deadline = Date.now() + 10000;
    while (alive(pid) && Date.now() < deadline) await sleep(50);
    if (alive(pid)) {
      console.log(`pomelo test server ${pid} did not stop: killing it`);
      signalGroup(pid, 'SIGKILL');
      while (alive(pid)) await sleep(50);
    }
    // Its servers end with it; give the last of them a moment to go, then make sure.
    const groupDeadline = Date.now() + 5000;
    while (groupAlive(pid) && Date.now() < groupDeadline) await sleep(50);
    if (groupAlive(pid)) signalGroup(pid, 'SIGKILL');
    console.log(`pomelo test server ${pid} stopped`);
  } else {
    console.log('no pomelo test server was running');
  }
  remove(opts.pidFile);
  remove(opts.portsFile);
}

async function start(opts) {
  await stopServer(opts);
  const log = opts.log || `${opts.portsFile}.log`;
  fs.mkdirSync(path.dirname(path.resolve(log)), { recursive: true });
  fs.mkdirSync(path.dirname(path.resolve(opts.portsFile)), { recursive: true });
  const out = fs.openSync(log, 'w');
  const args = [path.join(__dirname, 'run.js'), '--free-ports', '--ports-file', opts.portsFile,
    '--lifetime', String(opts.lifetime)];
  const child = childProcess.spawn(process.execPath, args,
    { cwd: __dirname, detached: true, stdio: ['ignore', out, out] });
  fs.closeSync(out);
  let exited = null;
  child.on('exit', (code, signal) => { exited = signal || code; });
  fs.writeFileSync(opts.pidFile, `${child.pid}\n`);
  child.unref();

  const deadline = Date.now() + opts.timeout * 1000;
  while (Date.now() < deadline) {
    if (exited !== null) break;
    try {
      const ports = JSON.parse(fs.readFileSync(opts.portsFile, 'utf8'));
      console.log(`pomelo test server ${child.pid} ready: gate 127.0.0.1:${ports.gatePort}, ` +
        `connector 127.0.0.1:${ports.connectorPort} (${opts.portsFile})`);
      return 0;
    } catch (e) {
      await sleep(50);
    }
  }
  console.error(exited !== null ? `pomelo test server ended (${exited}) before it was ready`
    : `pomelo test server not ready after ${opts.timeout} s`);
  console.error(tail(log));
  if (!fs.existsSync(path.join(__dirname, 'node_modules', 'pomelo'))) {
    console.error('tests/server/node_modules is missing: run scripts/install-deps');
  }
  await stopServer(opts);
  return 1;
}

async function main() {
  const opts = parse(process.argv.slice(2));
  if (opts.command === 'start') return start(opts);
  if (opts.command === 'stop') {
    await stopServer(opts);
    return 0;
  }
  throw new Error('usage: fixture.js start|stop --ports-file F --pid-file P [--log L]');
}

main().then((code) => process.exit(code), (err) => {
  console.error(`fixture: ${err.message}`);
  process.exit(2);
});
