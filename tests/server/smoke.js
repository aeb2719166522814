#!/usr/bin/env node
'use strict';
// End-to-end check of the running test server with a raw TCP client written from the wire
// format alone (no Pomelo client library): handshake, acknowledgement, heartbeats, JSON requests
// with plain and dictionary routes, the login road through gate, connector and the city
// backend, the map backend's zones, protobuf both ways (checked byte for byte against the
// server's own encoder), pushes, a notification, a kick, a close, the server's close after
// heartbeat silence, and the network clock's answer to an SNTP request.
//
//   node smoke.js --ports-file F

const assert = require('assert/strict');
const dgram = require('dgram');
const fs = require('fs');
const net = require('net');
const protobuf = require('pomelo-protobuf');
const data = require('./lib/data');

const PKG_HANDSHAKE = 1;
const PKG_HANDSHAKE_ACK = 2;
const PKG_HEARTBEAT = 3;
const PKG_DATA = 4;
const PKG_KICK = 5;
const MSG_REQUEST = 0;
const MSG_NOTIFY = 1;
const MSG_RESPONSE = 2;
const MSG_PUSH = 3;
const WAIT_MS = 5000;

// The handler routes in sorted order, numbered from 1, then config/dictionary.json.
const EXPECTED_DICT = [
  'auth.authHandler.logOut',
  'auth.authHandler.register',
  'chat.chatHandler.joinChannel',
  'chat.chatHandler.leaveChannel',
  'chat.chatHandler.sendMessage',
  'chat.chatHandler.translateMessage',
  'chat.testHandler.hold',
  'chat.testHandler.push',
  'chat.testHandler.release',
  'chat.testHandler.world',
  'city.allianceHandler.allianceManagement',
  'city.allianceHandler.applications',
  'city.allianceHandler.checkAcronym',
  'city.allianceHandler.checkName',
  'city.allianceHandler.clearExpiredGifts',
  'city.allianceHandler.clearGift',
  'city.allianceHandler.collectAllGifts',
  'city.allianceHandler.collectGift',
  'city.allianceHandler.createAlliance',
  'city.allianceHandler.eventMembers',
  'city.allianceHandler.getByName',
  'city.allianceHandler.getEventsHistory',
  'city.allianceHandler.invites',
  'city.allianceHandler.join',
  'city.allianceHandler.kick',
  'city.allianceHandler.kvkEventMembers',
  'city.allianceHandler.leave',
  'city.allianceHandler.playerManagement',
  'city.allianceHandler.setCountryCode',
  'city.allianceHandler.setStatus',
  'city.allianceHandler.setUserRank',
  'city.allianceTestHandler.crown',
  'city.allianceTestHandler.expel',
  'city.allianceTestHandler.lead',
  'city.blackMarketHandler.init',
  'city.blackMarketHandler.purchaseItem',
  'city.blackMarketHandler.refresh',
  'city.bookmarkHandler.delete',
  'city.bookmarkHandler.save',
  'city.cityHandler.cancelRally',
  'city.cityHandler.changePlayerAvatar',
  'city.cityHandler.changePlayerName',
  'city.cityHandler.changePushNotificationSettings',
  'city.cityHandler.collectAllianceQuest',
  'city.cityHandler.collectDailyBonus',
  'city.cityHandler.collectDailyQuest',
  'city.cityHandler.collectDailySubscription',
  'city.cityHandler.collectDailyTask',
  'city.cityHandler.collectQuest',
  'city.cityHandler.collectSecretGift',
  'city.cityHandler.collectThresholdChest',
  'city.cityHandler.collectVipQuest',
  'city.cityHandler.getAlliance',
  'city.cityHandler.getAllianceMembers',
  'city.cityHandler.getAlliances',
  'city.cityHandler.getEventsHistory',
  'city.cityHandler.getFaq',
  'city.cityHandler.getInbox',
  'city.cityHandler.getKingdomEventsHistory',
  'city.cityHandler.getReports',
  'city.cityHandler.getTargetEmbassy',
  'city.cityHandler.goHome',
  'city.cityHandler.helpAll',
  'city.cityHandler.hireKnight',
  'city.cityHandler.initGame',
  'city.cityHandler.instantBuild',
  'city.cityHandler.instantDemolish',
  'city.cityHandler.postInitGame',
  'city.cityHandler.recallReinforcements',
  'city.cityHandler.releaseReinforcements',
  'city.cityHandler.requestHelp',
  'city.cityHandler.resetDailyTasks',
  'city.cityHandler.rewardVideoAdd',
  'city.cityHandler.setCountryCode',
  'city.cityHandler.setSide',
  'city.cityHandler.skipQuest',
  'city.cityHandler.startAllianceQuest',
  'city.cityHandler.startDailyQuest',
  'city.cityHandler.startHeal',
  'city.cityHandler.startMarch',
  'city.cityHandler.startRally',
  'city.cityHandler.startTrain',
  'city.cityHandler.startUpgrade',
  'city.cityHandler.startVipQuest',
  'city.cityHandler.useFreeSpeedUp',
  'city.cityHandler.useHeroSkillPoints',
  'city.cityHandler.useItem',
  'city.cityHandler.useItems',
  'city.couponsHandler.validate',
  'city.facebookHandler.collectGoldReceived',
  'city.facebookHandler.connect',
  'city.facebookHandler.disconnect',
  'city.facebookHandler.getGoldSent',
  'city.facebookHandler.getReferrals',
  'city.facebookHandler.logInviteRequest',
  'city.facebookHandler.selectAccount',
  'city.facebookHandler.sendGold',
  'city.facebookHandler.setReferrer',
  'city.googlePlayHandler.connect',
  'city.googlePlayHandler.disconnect',
  'city.googlePlayHandler.selectAccount',
  'city.googlePlayHandler.switchAccount',
  'city.googleQuestsHandler.collect',
  'city.googleQuestsHandler.getCompletedQuests',
  'city.googleQuestsHandler.start',
  'city.heroHandler.equip',
  'city.heroHandler.equipSupply',
  'city.heroHandler.unequip',
  'city.heroHandler.unequipSupply',
  'city.heroHandler.upgradeEquipment',
  'city.heroHandler.upgradeSupply',
  'city.leaderboardHandler.getAlliancesByPower',
  'city.leaderboardHandler.getAlliancesByResourcesGathered',
  'city.leaderboardHandler.getAlliancesByTroopsKilled',
  'city.leaderboardHandler.getLeaderboard',
  'city.leaderboardHandler.getLeaderboards',
  'city.leaderboardHandler.getPlayersByPower',
  'city.leaderboardHandler.getPlayersByResourcesGathered',
  'city.leaderboardHandler.getPlayersByTroopsKilled',
  'city.messagesHandler.blockUser',
  'city.messagesHandler.claimItemsFromSystemMessage',
  'city.messagesHandler.deleteMessages',
  'city.messagesHandler.leaveConversation',
  'city.messagesHandler.readConversation',
  'city.messagesHandler.readReport',
  'city.messagesHandler.readSystemMessage',
  'city.messagesHandler.replyToConversation',
  'city.messagesHandler.startConversation',
  'city.messagesHandler.unblockUser',
  'city.presetsHandler.save',
  'city.researchHandler.instantResearch',
  'city.researchHandler.start',
  'city.storeItemsHandler.purchaseItem',
  'city.testHandler.cityState',
  'city.testHandler.constructionPush',
  'city.testHandler.dailyBonusCalendar',
  'city.testHandler.dismissKnight',
  'city.testHandler.embassyPush',
  'city.testHandler.endMarch',
  'city.testHandler.giftPush',
  'city.testHandler.goldGifts',
  'city.testHandler.healPush',
  'city.testHandler.helpPush',
  'city.testHandler.heroTimer',
  'city.testHandler.lastRequest',
  'city.testHandler.mailPush',
  'city.testHandler.questPush',
  'city.testHandler.refuseMarchTo',
  'city.testHandler.refuseQuest',
  'city.testHandler.reportPush',
  'city.testHandler.researchPush',
  'city.testHandler.scriptReply',
  'city.testHandler.secretGiftDue',
  'city.testHandler.storePacksPush',
  'city.testHandler.subscriptionPush',
  'city.testHandler.trainPush',
  'city.trackingHandler.logGooglePlayServices',
  'city.trackingHandler.onboarding',
  'city.trackingHandler.rateMyApp',
  'city.trackingHandler.store',
  'city.trackingHandler.tapSearchMapResources',
  'city.trackingHandler.tutorial',
  'city.wonderHandler.assignTitle',
  'city.wonderHandler.getTitles',
  'city.wonderTestHandler.titlePush',
  'connector.accountHandler.resetPassword',
  'connector.entryHandler.entry',
  'connector.testHandler.closeMe',
  'connector.testHandler.delayedReply',
  'connector.testHandler.echo',
  'connector.testHandler.gamePushes',
  'connector.testHandler.kickMe',
  'connector.testHandler.notifyEcho',
  'connector.testHandler.protoEcho',
  'connector.testHandler.pushMessages',
  'gate.gateHandler.queryEntry',
  'map.mapHandler.subscribe',
  'map.mapHandler.unSubscribe',
  'map.testHandler.push',
  'map.testHandler.requests',
  'onTestPush',
  'onTestProtoPush',
];

function varint(n) {
  const out = [];
  do {
    let b = n % 128;
    n = Math.floor(n / 128);
    if (n > 0) b |= 0x80;
    out.push(b);
  } while (n > 0);
  return Buffer.from(out);
}

function readVarint(buf, offset) {
  let value = 0;
  let scale = 1;
  for (;;) {
    const b = buf[offset++];
    value += (b & 0x7f) * scale;
    scale *= 128;
    if (b < 0x80) return { value, offset };
  }
}

function frame(type, body) {
  body = body || Buffer.alloc(0);
  const head = Buffer.from([type, (body.length >> 16) & 0xff, (body.length >> 8) & 0xff,
    body.length & 0xff]);
  return Buffer.concat([head, body]);
}

// One connection, its packages cut from the stream as they come.
class RawClient {
  constructor(port, name) {
    this.name = name;
    this.packages = [];
    this.waiters = [];
    this.pending = Buffer.alloc(0);
    this.closed = false;
    this.socket = net.connect(port, '127.0.0.1');
    this.socket.setNoDelay(true);
    this.connected = new Promise((resolve, reject) => {
      this.socket.once('connect', resolve);
      this.socket.once('error', reject);
    });
    this.ended = new Promise((resolve) => this.socket.once('close', () => {
      this.closed = true;
      this.wake();
      resolve();
    }));
    this.socket.on('error', () => {});
    this.socket.on('data', (chunk) => this.cut(chunk));
    this.dict = {};
    this.abbrs = {};
    this.routes = {}; // request id -> route
  }

  cut(chunk) {
    this.pending = Buffer.concat([this.pending, chunk]);
    while (this.pending.length >= 4) {
      const length = (this.pending[1] << 16) | (this.pending[2] << 8) | this.pending[3];
      if (this.pending.length < 4 + length) break;
      this.packages.push({ type: this.pending[0], body: this.pending.subarray(4, 4 + length) });
      this.pending = this.pending.subarray(4 + length);
    }
    this.wake();
  }

  wake() {
    const waiters = this.waiters;
    this.waiters = [];
    for (const w of waiters) w();
  }

  // The next package; fails after `ms` or when the socket closes first.
  async next(ms = WAIT_MS) {
    const deadline = Date.now() + ms;
    while (this.packages.length === 0) {
      if (this.closed) throw new Error(`${this.name}: closed while waiting for a package`);
      const left = deadline - Date.now();
      if (left <= 0) throw new Error(`${this.name}: no package within ${ms} ms`);
      await new Promise((resolve) => {
        const timer = setTimeout(resolve, left);
        this.waiters.push(() => { clearTimeout(timer); resolve(); });
      });
    }
    return this.packages.shift();
  }

  // The next package that is not a heartbeat.
  async nextData(ms = WAIT_MS) {
    for (;;) {
      const pkg = await this.next(ms);
      if (pkg.type !== PKG_HEARTBEAT) return pkg;
    }
  }

  send(type, body) {
    this.socket.write(frame(type, body));
  }

  async handshake() {
    await this.connected;
    this.send(PKG_HANDSHAKE, Buffer.from(JSON.stringify(
      { sys: { version: '0.3.0', type: 'smoke' }, user: {} })));
    const pkg = await this.next();
    assert.equal(pkg.type, PKG_HANDSHAKE, `${this.name}: handshake reply expected`);
    const reply = JSON.parse(pkg.body.toString('utf8'));
    assert.equal(reply.code, 200, `${this.name}: handshake code`);
    this.dict = (reply.sys && reply.sys.dict) || {};
    for (const route of Object.keys(this.dict)) this.abbrs[this.dict[route]] = route;
    this.protos = (reply.sys && reply.sys.protos) || { client: {}, server: {} };
    return reply;
  }

  ack() {
    this.send(PKG_HANDSHAKE_ACK);
  }

  // Encodes a request (id > 0) or notification (id 0); `compress` uses the dictionary code.
  message(id, route, body, compress) {
    const type = id > 0 ? MSG_REQUEST : MSG_NOTIFY;
    const parts = [];
    const code = this.dict[route];
    const compressed = compress && code !== undefined;
    parts.push(Buffer.from([(type << 1) | (compressed ? 1 : 0)]));
    if (id > 0) {
      parts.push(varint(id));
      this.routes[id] = route;
    }
    if (compressed) {
      parts.push(Buffer.from([(code >> 8) & 0xff, code & 0xff]));
    } else {
      const bytes = Buffer.from(route, 'utf8');
      parts.push(Buffer.from([bytes.length]), bytes);
    }
    parts.push(Buffer.isBuffer(body) ? body : Buffer.from(JSON.stringify(body), 'utf8'));
    return Buffer.concat(parts);
  }

  request(id, route, body, compress = true) {
    const msg = this.message(id, route, body, compress);
    this.send(PKG_DATA, msg);
    return msg;
  }

  notify(route, body, compress = true) {
    this.send(PKG_DATA, this.message(0, route, body, compress));
  }

  // Decodes a data package's body: {type, id, route, compressed, body (raw bytes)}.
  decode(body) {
    const flag = body[0];
    const type = (flag >> 1) & 7;
    const compressed = (flag & 1) === 1;
    let offset = 1;
    let id = 0;
    let route = null;
    if (type === MSG_RESPONSE) {
      ({ value: id, offset } = readVarint(body, offset));
      route = this.routes[id];
      delete this.routes[id];
    } else if (type === MSG_PUSH) {
      if (compressed) {
        route = this.abbrs[(body[offset] << 8) | body[offset + 1]];
        offset += 2;
      } else {
        const n = body[offset];
        route = body.toString('utf8', offset + 1, offset + 1 + n);
        offset += 1 + n;
      }
    }
    return { type, id, route, compressed, flag, body: body.subarray(offset) };
  }

  async nextMessage(ms = WAIT_MS) {
    const pkg = await this.nextData(ms);
    assert.equal(pkg.type, PKG_DATA, `${this.name}: data package expected, got type ${pkg.type}`);
    return this.decode(pkg.body);
  }

  async reply(id, ms = WAIT_MS) {
    const msg = await this.nextMessage(ms);
    assert.equal(msg.type, MSG_RESPONSE, `${this.name}: response expected`);
    assert.equal(msg.id, id, `${this.name}: response id`);
    return JSON.parse(msg.body.toString('utf8'));
  }

  close() {
    this.socket.destroy();
  }
}

async function working(port, name) {
  const client = new RawClient(port, name);
  const hs = await client.handshake();
  client.ack();
  // The server answers the acknowledgement with one heartbeat.
  const beat = await client.next();
  assert.equal(beat.type, PKG_HEARTBEAT, `${name}: heartbeat after the acknowledgement`);
  assert.equal(beat.body.length, 0);
  return { client, hs };
}

function checkLoopbackOnly(ports) {
  const wanted = new Set([ports.gatePort, ports.connectorPort, ports.masterPort,
    ports.connectorRpcPort, ports.cityRpcPort, ports.mapRpcPort]);
  for (const file of ['/proc/net/tcp', '/proc/net/tcp6']) {
    if (!fs.existsSync(file)) continue;
    for (const line of fs.readFileSync(file, 'utf8').split('\n').slice(1)) {
      const cols = line.trim().split(/\s+/);
      if (cols.length < 4 || cols[3] !== '0A') continue; // LISTEN
      const [addr, portHex] = cols[1].split(':');
      if (!wanted.has(parseInt(portHex, 16))) continue;
      assert.equal(addr, '0100007F', `port ${parseInt(portHex, 16)} listens beyond 127.0.0.1`);
    }
  }
}

async function gateChecks(ports) {
  const { client: gate, hs } = await working(ports.gatePort, 'gate');
  assert.equal(hs.sys.heartbeat, 3);
  const expected = {};
  EXPECTED_DICT.forEach((route, i) => { expected[route] = i + 1; });
  assert.deepEqual(hs.sys.dict, expected, 'route dictionary');
  assert.ok(hs.sys.protos.client['connector.testHandler.protoEcho'], 'client protos');
  assert.ok(hs.sys.protos.server['onTestProtoPush'], 'server protos');

  // First start: the route spelled out, "configId" EMPTY, the configuration comes along.
  const query = { clientVersion: '1.0.0', uid: 'device-1', newUid: 'install-1',
    platformName: 'android', bundleID: 'com.example.zolt', configId: 'EMPTY' };
  const sent = gate.request(1, 'gate.gateHandler.queryEntry', query, false);
  assert.deepEqual([...sent.subarray(0, 3)], [0x00, 0x01, 0x1b]);
  const first = await gate.reply(1);
  assert.deepEqual(Object.keys(first), ['code', 'host', 'port', 'configId', 'config']);
  assert.equal(first.code, 200);
  assert.equal(first.host, '127.0.0.1');
  assert.equal(first.port, ports.connectorPort);
  assert.equal(first.configId, data.configId);
  assert.deepEqual(first.config, data.config);

  // Next start: the cached id is current, so no configuration; compressed route, id 128.
  const compressed = gate.request(128, 'gate.gateHandler.queryEntry',
    Object.assign({}, query, { configId: first.configId }));
  assert.deepEqual([...compressed.subarray(0, 5)],
    [0x01, 0x80, 0x01, 0x00, EXPECTED_DICT.indexOf('gate.gateHandler.queryEntry') + 1]);
  const second = await gate.reply(128);
  assert.equal(second.code, 200);
  assert.equal(second.configId, first.configId);
  assert.equal(second.config, undefined);

  gate.request(2, 'gate.gateHandler.queryEntry',
    Object.assign({}, query, { clientVersion: 'test-outdated' }));
  assert.equal((await gate.reply(2)).code, 2003);
  gate.close();
  return first;
}

async function connectorChecks(ports) {
  const { client: c, hs } = await working(ports.connectorPort, 'connector');
  let id = 1;

  c.request(id, 'connector.entryHandler.entry', { newUid: 'install-1', appsFlyerUid: 'af-1',
    deviceUniqueIdentifier: 'device-1', systemLanguage: 'English', clientVersion: '1.0.0',
    platformName: 'android' });
  const entry = await c.reply(id++);
  assert.equal(entry.code, 200);
  assert.equal(entry.msg.user._id, 'test-user-1');

  // Both login-data requests at once, answered by the city backend, which pushes the city
  // quests after the init data.
  const init = id++;
  const post = id++;
  c.request(init, 'city.cityHandler.initGame', { configMd5: 'EMPTY' });
  c.request(post, 'city.cityHandler.postInitGame', {});
  const answers = {};
  let cityQuests = null;
  for (let i = 0; i < 3; i++) {
    const msg = await c.nextMessage();
    const body = JSON.parse(msg.body.toString('utf8'));
    if (msg.type === MSG_PUSH) {
      assert.equal(msg.route, 'onRefreshQuests');
      cityQuests = body;
    } else {
      answers[msg.id] = body;
    }
  }
  assert.ok(cityQuests && cityQuests.quests && cityQuests.quests.questsLists, 'the city quests');
  assert.deepEqual(answers[init], data.initGame);
  assert.ok(answers[init].msg.player, 'init data has a player');
  assert.deepEqual(answers[post], data.postInitGame);

  // The alliance backend: a leave is answered and followed by the player's new user record.
  const leave = id++;
  c.request(leave, 'city.allianceHandler.leave', {});
  const left = {};
  for (let i = 0; i < 2; i++) {
    const msg = await c.nextMessage();
    left[msg.type === MSG_PUSH ? msg.route : msg.id] = JSON.parse(msg.body.toString('utf8'));
  }
  assert.deepEqual(left[leave], { code: 200, msg: {} });
  assert.equal(left.onRefreshUser.user.id, data.entry.default.msg.user.id);
  assert.equal(left.onRefreshUser.user.allianceId, 0);

  // An unknown route is answered with code 500; a body that is not a JSON object with 400.
  const unknown = id++;
  c.request(unknown, 'connector.testHandler.noSuchRoute', {}, false);
  assert.deepEqual(await c.reply(unknown), { code: 500 });
  const array = id++;
  c.request(array, 'connector.testHandler.echo', Buffer.from('[1, 2]'));
  assert.deepEqual(await c.reply(array), { code: 400 });

  // A late reply is overtaken by a quick one.
  const slow = id++;
  const quick = id++;
  const started = Date.now();
  c.request(slow, 'connector.testHandler.delayedReply', { delayMs: 300, tag: 'slow' });
  c.request(quick, 'connector.testHandler.echo', { tag: 'quick', text: 'héllo "quoted"' });
  assert.deepEqual(await c.reply(quick), { code: 200, msg: { tag: 'quick', text: 'héllo "quoted"' } });
  assert.deepEqual(await c.reply(slow), { code: 200, msg: { delayMs: 300, tag: 'slow' } });
  assert.ok(Date.now() - started >= 290, 'the delayed reply came early');

  // Protobuf both ways: the bytes written here by hand are what the server's encoder makes.
  const request = { id: 7, text: 'héllo', delta: -3, values: [1, 300], point: { x: 5, y: -6 },
    path: [{ x: 1, y: 2 }, { x: -1, y: 0 }], ratio: 0.25 };
  const handmade = Buffer.from([
    0x08, 0x07,
    0x12, 0x06, 0x68, 0xc3, 0xa9, 0x6c, 0x6c, 0x6f,
    0x18, 0x05,
    0x20, 0x02, 0x01, 0xac, 0x02,
    0x2a, 0x04, 0x08, 0x0a, 0x10, 0x0b,
    0x32, 0x04, 0x08, 0x02, 0x10, 0x04,
    0x32, 0x04, 0x08, 0x01, 0x10, 0x00,
    0x39, 0, 0, 0, 0, 0, 0, 0xd0, 0x3f,
  ]);
  protobuf.init({ encoderProtos: hs.sys.protos.client, decoderProtos: hs.sys.protos.server });
  assert.deepEqual(protobuf.encode('connector.testHandler.protoEcho', request), handmade);
  const protoId = id++;
  c.request(protoId, 'connector.testHandler.protoEcho', handmade);
  const protoReply = await c.nextMessage();
  assert.equal(protoReply.id, protoId);
  const expectedReply = { code: 200, msg: { id: 7, text: 'echo: héllo', delta: 3, values: [1, 300],
    point: { x: 5, y: -6 }, path: [{ x: 1, y: 2 }, { x: -1, y: 0 }], ratio: 0.25 } };
  protobuf.init({ encoderProtos: hs.sys.protos.server, decoderProtos: hs.sys.protos.server });
  assert.deepEqual(protoReply.body, protobuf.encode('connector.testHandler.protoEcho', expectedReply));
  assert.deepEqual(protobuf.decode('connector.testHandler.protoEcho', protoReply.body), expectedReply);

  // Pushes: the reply first, then the pushes in order; dictionary routes arrive compressed.
  for (const [route, count, compressed] of [['onTestPush', 3, true], ['onTestPlainPush', 1, false],
    ['onTestProtoPush', 2, true]]) {
    const rid = id++;
    c.request(rid, 'connector.testHandler.pushMessages', { route, count });
    assert.deepEqual(await c.reply(rid), { code: 200, msg: { route, count } });
    for (let i = 0; i < count; i++) {
      const push = await c.nextMessage();
      assert.equal(push.type, MSG_PUSH);
      assert.equal(push.route, route);
      assert.equal(push.compressed, compressed, `${route} compression`);
      if (route === 'onTestProtoPush') {
        const body = { index: i, count, text: `push ${i}`, values: [-i, 0, i], scale: 0.5,
          point: { x: i, y: -i } };
        assert.deepEqual(push.body, protobuf.encode(route, body));
      } else {
        assert.deepEqual(JSON.parse(push.body.toString('utf8')),
          { index: i, count, text: `push ${i}` });
      }
    }
  }

  // Game pushes on the real routes, their values growing; an unknown route is refused.
  const game = id++;
  c.request(game, 'connector.testHandler.gamePushes', { count: 4,
    routes: ['onRefreshGold', 'onRefreshPower'] });
  assert.deepEqual(await c.reply(game), { code: 200,
    msg: { count: 4, routes: ['onRefreshGold', 'onRefreshPower'], durationMs: 0 } });
  const gameBodies = [];
  for (let i = 0; i < 4; i++) {
    const push = await c.nextMessage();
    assert.equal(push.type, MSG_PUSH);
    gameBodies.push([push.route, JSON.parse(push.body.toString('utf8'))]);
  }
  assert.deepEqual(gameBodies, [['onRefreshGold', { gold: { amount: 1001 } }],
    ['onRefreshPower', { power: 2002 }], ['onRefreshGold', { gold: { amount: 1003 } }],
    ['onRefreshPower', { power: 2004 }]]);
  const badGame = id++;
  c.request(badGame, 'connector.testHandler.gamePushes', { count: 1, routes: ['onTestPush'] });
  assert.equal((await c.reply(badGame)).code, 400);

  // A push larger than one read, so the cutter joins it.
  const big = id++;
  c.request(big, 'connector.testHandler.pushMessages', { route: 'onTestPush', count: 1,
    paddingBytes: 100000 });
  await c.reply(big);
  const bigPush = await c.nextMessage();
  assert.equal(JSON.parse(bigPush.body.toString('utf8')).padding.length, 100000);

  // A notification has no id and no reply; this one is pushed back.
  c.notify('connector.testHandler.notifyEcho', { note: 1 });
  const echoed = await c.nextMessage();
  assert.equal(echoed.route, 'onTestPlainPush');
  assert.deepEqual(JSON.parse(echoed.body.toString('utf8')).echo, { note: 1 });

  // A kick: one kick package with {"reason"}, then the server closes.
  c.request(id++, 'connector.testHandler.kickMe', { reason: 'smoke kick' });
  const kick = await c.nextData();
  assert.equal(kick.type, PKG_KICK);
  assert.deepEqual(JSON.parse(kick.body.toString('utf8')), { reason: 'smoke kick' });
  await c.ended;

  // A close: no kick, the socket simply ends.
  const { client: d } = await working(ports.connectorPort, 'connector-close');
  d.request(1, 'connector.testHandler.closeMe', {});
  await Promise.race([d.ended, new Promise((_, reject) =>
    setTimeout(() => reject(new Error('closeMe did not close')), WAIT_MS))]);
  assert.ok(d.packages.every((p) => p.type === PKG_HEARTBEAT), 'nothing but heartbeats before the close');
}

// The map backend: one "onMap" per newly subscribed zone with the canned content; the requests
// as it received them; a chosen push on demand. Its pushes reach the connector on another path
// than its replies, so a push may come before the reply of the request that caused it.
async function mapChecks(ports) {
  const { client: c } = await working(ports.connectorPort, 'map');
  // The reply of request `id` and the `count` pushes that come with it, in either order.
  const answer = async (id, count) => {
    let reply = null;
    const pushes = [];
    while (reply === null || pushes.length < count) {
      const msg = await c.nextMessage();
      if (msg.type === MSG_RESPONSE) {
        assert.equal(msg.id, id, 'map: response id');
        reply = JSON.parse(msg.body.toString('utf8'));
      } else {
        assert.equal(msg.type, MSG_PUSH);
        pushes.push({ route: msg.route, body: JSON.parse(msg.body.toString('utf8')) });
      }
    }
    return { reply, pushes };
  };
  const castleZone = 87 + 2048 * 23; // the cell of the castle (700, 380)
  const emptyZone = 5 + 2048 * 1000;
  c.request(1, 'map.mapHandler.subscribe', { zones: [castleZone, emptyZone], firstSubscribe: true });
  const first = await answer(1, 2);
  assert.deepEqual(first.reply, { code: 200, msg: {} });
  assert.deepEqual(first.pushes.map((p) => p.route), ['onMap', 'onMap']);
  const zones = first.pushes.map((p) => p.body.zoneSubscribe);
  const canned = data.map.zones[String(castleZone)];
  assert.equal(zones[0].zoneId, castleZone);
  assert.deepEqual(zones[0].castles, canned.castles);
  assert.ok(zones[0].castles.some((castle) => castle.id === 1048213), 'the player\'s castle');
  assert.deepEqual(zones[1], { castles: [], marches: [], resources: [], gatherings: [],
    monsters: [], forts: [], wonders: [], zoneId: emptyZone });

  // A zone still subscribed is not pushed again; an unsubscribed one is.
  c.request(2, 'map.mapHandler.unSubscribe', { zones: [emptyZone] });
  assert.deepEqual((await answer(2, 0)).reply, { code: 200, msg: {} });
  c.request(3, 'map.mapHandler.subscribe', { zones: [castleZone, emptyZone] });
  const again = await answer(3, 1);
  assert.deepEqual(again.pushes.map((p) => p.body.zoneSubscribe.zoneId), [emptyZone]);
  c.request(4, 'map.mapHandler.subscribe', { zones: ['12'] });
  assert.equal((await answer(4, 0)).reply.code, 400);
  c.request(5, 'map.testHandler.requests', { route: 'map.mapHandler.subscribe' });
  const requests = (await answer(5, 0)).reply;
  assert.deepEqual(requests.msg.requests.map((r) => r.zones),
    [[castleZone, emptyZone], [castleZone, emptyZone], ['12']]);
  assert.deepEqual(requests.msg.zones, [castleZone, emptyZone]);

  c.request(6, 'map.testHandler.push', { route: 'onRefreshTile', body: { emptyTile: { x: 1, y: 1 } },
    count: 2 });
  const pushed = await answer(6, 2);
  assert.deepEqual(pushed.reply, { code: 200, msg: { route: 'onRefreshTile', count: 2 } });
  assert.deepEqual(pushed.pushes, [{ route: 'onRefreshTile', body: { emptyTile: { x: 1, y: 1 } } },
    { route: 'onRefreshTile', body: { emptyTile: { x: 1, y: 1 } } }]);
  c.request(7, 'map.testHandler.push', { route: 'onRefreshGold', body: {} });
  assert.equal((await answer(7, 0)).reply.code, 400);
  // A zone's content on demand, whether subscribed or not: a zone late for a dropped cell.
  c.request(8, 'map.testHandler.push', { route: 'onMap', zone: castleZone + 1 });
  const late = await answer(8, 1);
  assert.deepEqual(late.reply, { code: 200, msg: { route: 'onMap', count: 1 } });
  assert.deepEqual(late.pushes[0].body.zoneSubscribe.zoneId, castleZone + 1);
  assert.deepEqual(late.pushes[0].body.zoneSubscribe.castles,
    (data.map.zones[String(castleZone + 1)] || {}).castles || []);
  c.request(9, 'map.testHandler.push', { route: 'onRefreshTile', zone: castleZone });
  assert.equal((await answer(9, 0)).reply.code, 400);
  c.close();
}

// Heartbeats every 3 s keep the connection; silence closes it after twice the interval.
async function heartbeatChecks(ports) {
  const { client: keep } = await working(ports.connectorPort, 'keep-alive');
  const { client: silent } = await working(ports.connectorPort, 'silent');
  const started = Date.now();
  const silentEnd = silent.ended.then(() => Date.now() - started);
  for (let beat = 1; beat <= 3; beat++) {
    await new Promise((resolve) => setTimeout(resolve, 2500));
    keep.send(PKG_HEARTBEAT);
    const answer = await keep.next();
    assert.equal(answer.type, PKG_HEARTBEAT, 'one heartbeat answers each heartbeat');
  }
  assert.ok(!keep.closed, 'a connection with heartbeats stays open');
  const silentAfter = await silentEnd;
  assert.ok(silentAfter >= 5500 && silentAfter <= 9000, `silent connection closed after ${silentAfter} ms`);
  keep.close();
}

// One SNTP request to the network clock: a server reply that echoes our transmit time and gives
// a time within a few seconds of ours (the fixture's clock has no offset).
function clockCheck(ports) {
  assert.ok(Number.isInteger(ports.sntpPort) && ports.sntpPort > 0, 'the ports file names sntpPort');
  const socket = dgram.createSocket('udp4');
  const request = Buffer.alloc(48);
  request[0] = (4 << 3) | 3; // version 4, client
  request.writeUInt32BE(0x01020304, 40);
  request.writeUInt32BE(0x05060708, 44);
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('no answer from the network clock')), WAIT_MS);
    socket.on('message', (reply) => {
      clearTimeout(timer);
      socket.close();
      try {
        assert.equal(reply.length, 48);
        assert.equal(reply[0] & 7, 4, 'server mode');
        assert.equal(reply[0] >> 6, 0, 'no leap alarm');
        assert.equal(reply[1], 1, 'stratum 1');
        assert.equal(reply.readUInt32BE(24), 0x01020304, 'originate echoed');
        assert.equal(reply.readUInt32BE(28), 0x05060708, 'originate echoed');
        const transmit = reply.readUInt32BE(40) - 2208988800 + reply.readUInt32BE(44) / 2 ** 32;
        assert.ok(Math.abs(transmit - Date.now() / 1000) < 5, `transmit time ${transmit}`);
        resolve();
      } catch (err) {
        reject(err);
      }
    });
    socket.send(request, ports.sntpPort, '127.0.0.1');
  });
}

async function main() {
  const i = process.argv.indexOf('--ports-file');
  const file = i > 0 ? process.argv[i + 1] : process.env.ZOLT_POMELO_PORTS_FILE;
  if (!file) throw new Error('usage: smoke.js --ports-file FILE');
  const ports = JSON.parse(fs.readFileSync(file, 'utf8'));
  checkLoopbackOnly(ports);
  await clockCheck(ports);
  await gateChecks(ports);
  await Promise.all([connectorChecks(ports), mapChecks(ports), heartbeatChecks(ports)]);
  console.log('smoke: all checks passed');
}

main().then(() => process.exit(0), (err) => {
  console.error(`smoke: FAILED: ${err.stack || err}`);
  process.exit(1);
});
