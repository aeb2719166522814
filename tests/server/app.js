'use strict';
// One pomelo process: the master, or one server (gate, connector, city, map, chat, auth) when started
// with the server's arguments (id=... serverType=... host=... port=... clientPort=...
// frontend=true), the way pomelo's own starter passes them. run.js starts and stops the whole set.
//
// Environment: ZOLT_MASTER_PORT (the master's port, default from config/master.json),
// ZOLT_HEARTBEAT (seconds, default 3), ZOLT_SERVER_DATA_DIR (canned data, default data/),
// ZOLT_LIVE_PUSHES (seconds; above 0 the connector sends each client, once its init data has been
// answered, a few player-state pushes at that interval until it leaves).

process.noDeprecation = true; // pomelo 2.2.7 uses new Buffer() everywhere

const runtime = require('./lib/runtime');
const pomelo = require('pomelo');

const app = pomelo.createApp();
app.set('name', 'zolt-test-server');

if (process.env.ZOLT_MASTER_PORT) {
  app.getMaster().port = Number(process.env.ZOLT_MASTER_PORT);
}
const heartbeat = Number(process.env.ZOLT_HEARTBEAT || 3);

app.configure('production|development', 'gate|connector', () => {
  app.set('connectorConfig', {
    connector: pomelo.connectors.hybridconnector,
    heartbeat,
    useDict: true,
    useProtobuf: true,
    distinctHost: true,
    // Half-close after the last package (kick, reply), so it is delivered before the close.
    closeMethod: 'end',
    setNoDelay: true,
    // A gate that takes the connection and never answers: the client type "test-gate-silent"
    // gets no handshake reply at all (nor anything after it).
    handshake(msg, cb) {
      const type = msg && msg.sys && msg.sys.type;
      if (app.getServerType() === 'gate' && type === 'test-gate-silent') return;
      cb(null);
    },
  });
});

// pomelo spreads a JSON array body over the handler's arguments, which throws inside the
// socket's read loop and loses the packages behind it; such a body gets {"code": 400} instead.
app.configure('production|development', 'gate|connector', () => {
  app.globalBefore({
    before(msg, session, next) {
      const body = msg.body;
      if (body !== null && typeof body === 'object' && !Array.isArray(body)) {
        next();
        return;
      }
      next(new Error(`the body of ${msg.route} is not a JSON object`), { code: 400 });
    },
  });
});

// A client that has its init data gets the slow stream of player-state pushes.
const livePushes = Number(process.env.ZOLT_LIVE_PUSHES || 0);
if (livePushes > 0) {
  app.configure('production|development', 'connector', () => {
    const gamePushes = require('./lib/gamePushes');
    app.globalAfter({
      after(err, msg, session, resp, next) {
        if (!err && msg && msg.route === 'city.cityHandler.initGame') {
          gamePushes.startLive(app, session, livePushes * 1000);
        }
        next(err);
      },
    });
  });
}

// The peers each server needs before it is of use: the gate hands out a connector, the
// connector forwards "city." routes to a city server, "map." routes to a map server and "chat."
// routes to a chat server; the map and chat servers push through the connector.
const needs = { gate: ['connector'], connector: ['city', 'map', 'chat', 'auth'], city: [],
  map: ['connector'], chat: ['connector'], auth: [],
  master: [] };

function ready() {
  if (!runtime.listening()) {
    return false;
  }
  return (needs[app.getServerType()] || []).every((type) => {
    const servers = app.getServersByType(type);
    return servers && servers.length > 0;
  });
}

app.start((err) => {
  if (err) {
    console.error(`[${app.getServerId()}] cannot start: ${err.stack || err}`);
    process.exit(2);
  }
  if (!process.send) {
    return;
  }
  const timer = setInterval(() => {
    if (ready()) {
      clearInterval(timer);
      process.send({ ready: app.getServerId() });
    }
  }, 20);
});

// Started by run.js: end with it, even when it is killed without a chance to stop us.
if (process.send) {
  process.on('disconnect', () => process.exit(0));
}
process.on('SIGTERM', () => process.exit(0));
process.on('SIGINT', () => process.exit(0));
// A misbehaving client must not take the server down for the tests that follow it.
process.on('uncaughtException', (err) => {
  console.error(`[${app.getServerId()}] uncaught exception: ${err.stack || err}`);
});
