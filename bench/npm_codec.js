#!/usr/bin/env node
'use strict';
// The npm Pomelo codec (pomelo-protocol and pomelo-protobuf, as `npm ci` installs them under
// tests/server) on the cases that codec_bench writes: each timed the way a Node.js Pomelo client
// runs it, and each checked against the client's own bytes.
//
//   node bench/npm_codec.js CASES_DIR [SECONDS_PER_CASE]
//
// CASES_DIR/cases.json: {"dict": route -> code, "protos": {"server", "client"} (parsed form),
// "cases": [{"name", "kind", "route", "id", "package", "message"?, "decoded"?}]}, each "package"
// a file of the folder holding one whole package as the client wrote it (an encoded request) or
// as the server would send it (a push or a reply). Kinds:
//   "request"  encodes "message" as a request (JSON.stringify, Message.encode, Package.encode);
//              checked: decoding the client's package gives the same route, id and message.
//   "push", "response"  decodes the package (Package.decode, Message.decode, then JSON.parse or
//              the protobuf decoder); checked: the result equals the client's decoding
//              ("decoded", its JSON text).
// Prints one JSON line: {"node": version, "results": {name: {"perSecond": n, "ok": true}}}, and
// exits with 1 when a check fails.

const fs = require('fs');
const path = require('path');

const modules = path.join(__dirname, '..', 'tests', 'server', 'node_modules');
const Protocol = require(path.join(modules, 'pomelo-protocol'));
const protobuf = require(path.join(modules, 'pomelo-protobuf'));

const { Package, Message } = Protocol;

function timeIt(seconds, once) {
  // Warm the function up, then run batches until the time is spent.
  for (let i = 0; i < 200; i++) once();
  let runs = 0;
  let batch = 16;
  const start = process.hrtime.bigint();
  const budget = BigInt(Math.round(seconds * 1e9));
  let elapsed = 0n;
  while (elapsed < budget) {
    for (let i = 0; i < batch; i++) once();
    runs += batch;
    elapsed = process.hrtime.bigint() - start;
    if (batch < 4096) batch *= 2;
  }
  return runs / (Number(elapsed) / 1e9);
}

// Same values: numbers by value (the client keeps their text, JavaScript their value).
function same(a, b) {
  if (typeof a !== typeof b) return false;
  if (a === null || typeof a !== 'object') return a === b;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  const ka = Object.keys(a);
  const kb = Object.keys(b);
  if (ka.length !== kb.length) return false;
  return ka.every((k) => Object.prototype.hasOwnProperty.call(b, k) && same(a[k], b[k]));
}

function main() {
  const dir = process.argv[2];
  const seconds = Number(process.argv[3] || 0.5);
  if (!dir) {
    process.stderr.write('usage: npm_codec.js CASES_DIR [SECONDS_PER_CASE]\n');
    process.exit(2);
  }
  const plan = JSON.parse(fs.readFileSync(path.join(dir, 'cases.json'), 'utf8'));
  const dict = plan.dict || {};
  const abbrs = {};
  for (const route of Object.keys(dict)) abbrs[dict[route]] = route;
  protobuf.init({ encoderProtos: plan.protos.client || {}, decoderProtos: plan.protos.server || {} });

  // A Pomelo client's decoding of one data package, as pomelo's own clients do it.
  function decodeData(bytes, routeOfId) {
    const pkg = Package.decode(bytes);
    const msg = Message.decode(pkg.body);
    let route = msg.route;
    if (msg.compressRoute) route = abbrs[route];
    if (msg.type === Message.TYPE_RESPONSE) route = routeOfId(msg.id);
    const body = plan.protos.server[route]
      ? protobuf.decode(route, msg.body)
      : JSON.parse(Protocol.strdecode(msg.body));
    return { route, id: msg.id, body };
  }

  const results = {};
  let failed = false;
  for (const c of plan.cases) {
    const bytes = fs.readFileSync(path.join(dir, c.package));
    let ok = true;
    let perSecond = 0;
    if (c.kind === 'request') {
      const compress = Object.prototype.hasOwnProperty.call(dict, c.route);
      const route = compress ? dict[c.route] : c.route;
      const useProto = !!plan.protos.client[c.route];
      const encode = () => {
        const body = useProto ? protobuf.encode(c.route, c.message)
          : Protocol.strencode(JSON.stringify(c.message));
        return Package.encode(Package.TYPE_DATA,
          Message.encode(c.id, Message.TYPE_REQUEST, compress, route, body));
      };
      // The client's package reads back as the same request.
      const pkg = Package.decode(bytes);
      const msg = Message.decode(pkg.body);
      const gotRoute = msg.compressRoute ? abbrs[msg.route] : msg.route;
      const body = useProto ? protobuf.decode(c.route, msg.body)
        : JSON.parse(Protocol.strdecode(msg.body));
      ok = pkg.type === Package.TYPE_DATA && msg.type === Message.TYPE_REQUEST &&
        msg.id === c.id && gotRoute === c.route && same(body, c.message) &&
        encode().length > 0;
      perSecond = timeIt(seconds, encode);
    } else {
      const routeOfId = () => c.route;
      const got = decodeData(bytes, routeOfId);
      const expected = JSON.parse(fs.readFileSync(path.join(dir, c.decoded), 'utf8'));
      ok = got.route === c.route && same(got.body, expected);
      perSecond = timeIt(seconds, () => decodeData(bytes, routeOfId));
    }
    if (!ok) {
      failed = true;
      process.stderr.write(`npm_codec: ${c.name}: the npm codec does not agree with the client\n`);
    }
    results[c.name] = { perSecond, ok };
  }
  process.stdout.write(JSON.stringify({ node: process.version, results }) + '\n');
  process.exit(failed ? 1 : 0);
}

main();
