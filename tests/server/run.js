#!/usr/bin/env node
'use strict';
// Starts the Pomelo test server: a master and one gate, one connector, one city, one map, one
// chat and one auth server, each a child process of this one, all on 127.0.0.1. When every server is up and knows the peers it
// needs, writes the ports file (--ports-file) and says "ready". SIGTERM, SIGINT or SIGHUP, the
// end of --lifetime, or the unexpected end of any server stops everything and removes the ports
// file. A server whose parent goes away ends itself (see app.js), so nothing is left behind.
// With --keep-alive, this process lives as long as the one that started it: it stops when its
// standard input ends (that process is gone, even killed outright) or brings nothing for that
// many seconds (that process hangs); any bytes on it are the sign of life.
//
//   node run.js                      gate on 3014 (the ports of config/*.json)
//   node run.js --free-ports --ports-file F --lifetime 3600
//
// Options: --gate-port N, --connector-port N, --master-port N, --connector-rpc-port N,
// --city-rpc-port N, --map-rpc-port N, --chat-rpc-port N, --auth-rpc-port N (0: a free port), --free-ports (every port free), --ports-file PATH,
// --lifetime SECONDS (0: until stopped), --keep-alive SECONDS, --heartbeat SECONDS, --data DIR, --start-timeout SECONDS,
// --init-delay-ms N (the init data's reply waits N ms, so the post-init reply comes first),
// --live-pushes SECONDS (every client that has its init data gets gold, resources and power
// pushes at that interval; 0, the default unless ZOLT_LIVE_PUSHES says otherwise: none),
// --sntp-port N (the network clock's UDP port; 0, the default: a free one), --clock-offset-ms N
// (how far the network clock is from this machine's, may be negative; default 0).

const childProcess = require('child_process');
const fs = require('fs');
const net = require('net');
const path = require('path');
const sntp = require('./lib/sntp');

const HOST = '127.0.0.1';
const APP = path.join(__dirname, 'app.js');
const ENV = 'development';

function log(line) {
  process.stdout.write(`[run] ${line}\n`);
}

function fail(line) {
  process.stderr.write(`[run] ${line}\n`);
  process.exit(1);
}

function readConfig() {
  const master = require('./config/master.json')[ENV];
  const servers = require('./config/servers.json')[ENV];
  return {
    master: master.port,
    gate: servers.gate[0].clientPort,
    connector: servers.connector[0].clientPort,
    connectorRpc: servers.connector[0].port,
    cityRpc: servers.city[0].port,
    mapRpc: servers.map[0].port,
    chatRpc: servers.chat[0].port,
    authRpc: servers.auth[0].port,
  };
}

function parseArgs(argv) {
  const opts = {
    ports: readConfig(),
    portsFile: null,
    lifetime: 0,
    keepAlive: 0,
    heartbeat: 3,
    data: null,
    startTimeout: 20,
    initDelayMs: 0,
    livePushes: Number(process.env.ZOLT_LIVE_PUSHES || 0) || 0,
    sntpPort: 0,
    clockOffsetMs: 0,
  };
  const portOption = {
    '--gate-port': 'gate', '--connector-port': 'connector', '--master-port': 'master',
    '--connector-rpc-port': 'connectorRpc', '--city-rpc-port': 'cityRpc',
    '--map-rpc-port': 'mapRpc',
    '--chat-rpc-port': 'chatRpc',
    '--auth-rpc-port': 'authRpc',
  };
  const number = (name, text) => {
    const n = Number(text);
    if (text === undefined || !Number.isInteger(n) || n < 0) {
      fail(`${name} needs a whole number, not ${text}`);
    }
    return n;
  };
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    if (portOption[arg]) {
      const n = number(arg, argv[++i]);
      if (n > 65535) fail(`${arg}: no such port ${n}`);
      opts.ports[portOption[arg]] = n;
    } else if (arg === '--free-ports') {
      for (const key of Object.keys(opts.ports)) opts.ports[key] = 0;
    } else if (arg === '--ports-file') {
      opts.portsFile = argv[++i];
      if (!opts.portsFile) fail('--ports-file needs a path');
      opts.portsFile = path.resolve(opts.portsFile);
    } else if (arg === '--lifetime') {
      opts.lifetime = number(arg, argv[++i]);
    } else if (arg === '--keep-alive') {
      opts.keepAlive = number(arg, argv[++i]);
    } else if (arg === '--heartbeat') {
      opts.heartbeat = number(arg, argv[++i]);
    } else if (arg === '--live-pushes') {
      opts.livePushes = number(arg, argv[++i]);
    } else if (arg === '--sntp-port') {
      opts.sntpPort = number(arg, argv[++i]);
      if (opts.sntpPort > 65535) fail(`${arg}: no such port ${opts.sntpPort}`);
    } else if (arg === '--clock-offset-ms') {
      const text = argv[++i];
      opts.clockOffsetMs = Number(text);
      if (text === undefined || !Number.isInteger(opts.clockOffsetMs)) {
        fail(`${arg} needs a whole number of milliseconds, not ${text}`);
      }
    } else if (arg === '--start-timeout') {
      opts.startTimeout = Math.max(1, number(arg, argv[++i]));
    } else if (arg === '--init-delay-ms') {
      opts.initDelayMs = Math.min(60000, number(arg, argv[++i]));
    } else if (arg === '--data') {
      opts.data = argv[++i];
      if (!opts.data) fail('--data needs a folder');
      opts.data = path.resolve(opts.data);
    } else if (arg === '--help' || arg === '-h') {
      const lines = fs.readFileSync(__filename, 'utf8').split('\n');
      const first = lines.findIndex((l) => l.startsWith('//'));
      const end = lines.findIndex((l, n) => n > first && !l.startsWith('//'));
      process.stdout.write(lines.slice(first, end).map((l) => l.replace(/^\/\/ ?/, '')).join('\n') + '\n');
      process.exit(0);
    } else {
      fail(`unknown option ${arg} (try --help)`);
    }
  }
  return opts;
}

// Free loopback ports for every 0 asked for, all held open together so that they differ.
async function choosePorts(wanted) {
  const chosen = Object.assign({}, wanted);
  const holders = [];
  try {
    for (const key of Object.keys(chosen)) {
      if (chosen[key] !== 0) continue;
      const server = net.createServer();
      holders.push(server);
      await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, HOST, resolve);
      });
      chosen[key] = server.address().port;
    }
  } finally {
    await Promise.all(holders.map((s) => new Promise((resolve) => s.close(() => resolve()))));
  }
  return chosen;
}

const children = new Map(); // name -> ChildProcess
let stopping = false;
let portsFileWritten = null;

function forwardLines(stream, name, out) {
  let rest = '';
  stream.setEncoding('utf8');
  stream.on('data', (chunk) => {
    const lines = (rest + chunk).split('\n');
    rest = lines.pop();
    for (const line of lines) out.write(`[${name}] ${line}\n`);
  });
  stream.on('end', () => {
    if (rest) out.write(`[${name}] ${rest}\n`);
  });
}

function serverArgs(name, ports) {
  switch (name) {
    case 'master':
      return ['mode=stand-alone'];
    case 'city':
      return ['id=city-server-1', `host=${HOST}`, `port=${ports.cityRpc}`, 'serverType=city'];
    case 'map':
      return ['id=map-server-1', `host=${HOST}`, `port=${ports.mapRpc}`, 'serverType=map'];
    case 'chat':
      return ['id=chat-server-1', `host=${HOST}`, `port=${ports.chatRpc}`, 'serverType=chat'];
    case 'auth':
      return ['id=auth-server-1', `host=${HOST}`, `port=${ports.authRpc}`, 'serverType=auth'];
    case 'connector':
      return ['id=connector-server-1', `host=${HOST}`, `port=${ports.connectorRpc}`,
        `clientHost=${HOST}`, `clientPort=${ports.connector}`, 'frontend=true',
        'serverType=connector'];
    case 'gate':
      return ['id=gate-server-1', `host=${HOST}`, `clientHost=${HOST}`,
        `clientPort=${ports.gate}`, 'frontend=true', 'serverType=gate'];
    default:
      throw new Error(`no server ${name}`);
  }
}

// Starts one server and resolves when it reports ready; rejects when it ends first.
function startServer(name, ports, opts) {
  const env = Object.assign({}, process.env, {
    ZOLT_MASTER_PORT: String(ports.master),
    ZOLT_HEARTBEAT: String(opts.heartbeat),
    ZOLT_LIVE_PUSHES: String(opts.livePushes),
  });
  if (opts.data) env.ZOLT_SERVER_DATA_DIR = opts.data;
  if (opts.initDelayMs) env.ZOLT_INIT_DELAY_MS = String(opts.initDelayMs);
  const child = childProcess.spawn(process.execPath, [APP, `env=${ENV}`, ...serverArgs(name, ports)],
    { cwd: __dirname, env, stdio: ['ignore', 'pipe', 'pipe', 'ipc'] });
  children.set(name, child);
  forwardLines(child.stdout, name, process.stdout);
  forwardLines(child.stderr, name, process.stderr);
  return new Promise((resolve, reject) => {
    let ready = false;
    child.on('message', (msg) => {
      if (msg && msg.ready && !ready) {
        ready = true;
        resolve();
      }
    });
    child.on('error', (err) => {
      if (!ready) reject(new Error(`${name}: ${err.message}`));
    });
    child.on('exit', (code, signal) => {
      children.delete(name);
      if (!ready) {
        reject(new Error(`${name} ended before it was ready (${signal || code})`));
      } else if (!stopping && !child.stopAsked) {
        process.stderr.write(`[run] ${name} ended unexpectedly (${signal || code}); stopping\n`);
        stop(1);
      }
    });
  });
}

function withTimeout(promise, seconds, what) {
  let timer;
  return Promise.race([
    promise,
    new Promise((resolve, reject) => {
      timer = setTimeout(() => reject(new Error(`${what}: not ready after ${seconds} s`)),
        seconds * 1000);
    }),
  ]).finally(() => clearTimeout(timer));
}

async function startAll(ports, opts) {
  await withTimeout(startServer('master', ports, opts), opts.startTimeout, 'master');
  await withTimeout(Promise.all(['city', 'map', 'chat', 'auth', 'connector', 'gate'].map((n) => startServer(n, ports, opts))),
    opts.startTimeout, 'servers');
}

async function stopChildren() {
  const waiting = [...children.values()].map((child) => new Promise((resolve) => {
    if (child.exitCode !== null || child.signalCode !== null) {
      resolve();
      return;
    }
    child.once('exit', () => resolve());
    child.stopAsked = true;
    child.kill('SIGTERM');
  }));
  const timer = setTimeout(() => {
    for (const child of children.values()) child.kill('SIGKILL');
  }, 3000);
  await Promise.all(waiting);
  clearTimeout(timer);
}

function removePortsFile() {
  if (portsFileWritten) {
    try { fs.unlinkSync(portsFileWritten); } catch (e) { /* already gone */ }
    portsFileWritten = null;
  }
}

async function stop(code) {
  if (stopping) return;
  stopping = true;
  removePortsFile();
  await stopChildren();
  log('stopped');
  process.exit(code);
}

function writePortsFile(file, ports, opts, sntpPort) {
  const content = {
    host: HOST,
    gatePort: ports.gate,
    connectorPort: ports.connector,
    masterPort: ports.master,
    connectorRpcPort: ports.connectorRpc,
    cityRpcPort: ports.cityRpc,
    mapRpcPort: ports.mapRpc,
    chatRpcPort: ports.chatRpc,
    authRpcPort: ports.authRpc,
    sntpPort,
    heartbeat: opts.heartbeat,
    pid: process.pid,
  };
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temp = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(temp, JSON.stringify(content, null, 2) + '\n');
  fs.renameSync(temp, file);
  portsFileWritten = file;
}

async function main() {
  const opts = parseArgs(process.argv.slice(2));
  for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP']) {
    process.on(signal, () => {
      log(`${signal}: stopping`);
      stop(0);
    });
  }
  const anyFree = Object.values(opts.ports).some((p) => p === 0);
  const attempts = anyFree ? 3 : 1;
  let ports = null;
  for (let attempt = 1; attempt <= attempts && !stopping; attempt++) {
    ports = await choosePorts(opts.ports);
    try {
      await startAll(ports, opts);
      break;
    } catch (err) {
      process.stderr.write(`[run] start ${attempt} of ${attempts} failed: ${err.message}\n`);
      await stopChildren();
      ports = null;
    }
  }
  if (stopping) return;
  if (!ports) {
    stopping = true;
    fail('the test server did not start');
  }
  let clock;
  try {
    clock = await sntp.start(HOST, opts.sntpPort, opts.clockOffsetMs);
  } catch (err) {
    process.stderr.write(`[run] the network clock cannot listen: ${err.message}\n`);
    await stop(1);
    return;
  }
  clock.unref();
  const sntpPort = clock.address().port;
  if (opts.portsFile) writePortsFile(opts.portsFile, ports, opts, sntpPort);
  log(`ready: gate ${HOST}:${ports.gate}, connector ${HOST}:${ports.connector}, ` +
    `master ${HOST}:${ports.master}, network clock ${HOST}:${sntpPort} (udp, offset ` +
    `${opts.clockOffsetMs} ms), heartbeat ${opts.heartbeat} s` +
    (opts.livePushes > 0 ? `, live pushes every ${opts.livePushes} s` : ''));
  if (opts.keepAlive > 0) {
    let silence = null;
    const renew = () => {
      if (silence) clearTimeout(silence);
      silence = setTimeout(() => {
        log(`no sign of life for ${opts.keepAlive} s: stopping`);
        stop(0);
      }, opts.keepAlive * 1000);
    };
    renew();
    process.stdin.on('data', renew);
    process.stdin.on('end', () => {
      log('the starting process is gone: stopping');
      stop(0);
    });
    process.stdin.on('error', () => stop(0));
    process.stdin.resume();
  }
  if (opts.lifetime > 0) {
    setTimeout(() => {
      log(`lifetime of ${opts.lifetime} s is over: stopping`);
      stop(0);
    }, opts.lifetime * 1000).unref();
  }
}

main().catch((err) => {
  process.stderr.write(`[run] ${err.stack || err}\n`);
  stopChildren().then(() => process.exit(1));
});
