'use strict';
// Routes that let a test make the server do what a real game server does only now and then:
// answer late, push, kick, close. Every number from the request is checked and bounded.

const MAX_DELAY_MS = 60000;
const MAX_PUSHES = 1000;
const MAX_PADDING = 1000000;
const MAX_GAME_PUSHES = 5000;
const MAX_SPREAD_MS = 10000;

const gamePushes = require('../../../../lib/gamePushes');

// Push routes a test may ask for. "onTestPush" and "onTestProtoPush" are in the route
// dictionary, so they arrive compressed; "onTestPlainPush" arrives with its route spelled out.
const PUSH_ROUTES = new Set(['onTestPush', 'onTestPlainPush', 'onTestProtoPush']);

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

function bounded(value, max) {
  const n = Number(value);
  if (!Number.isFinite(n) || n < 0) {
    return 0;
  }
  return Math.min(Math.floor(n), max);
}

// The request as the client sent it: pomelo adds the route under "__route__".
function request(msg) {
  const copy = Object.assign({}, msg || {});
  delete copy.__route__;
  return copy;
}

function pushBody(route, index, count, text, padding) {
  if (route === 'onTestProtoPush') {
    return { index, count, text: `${text} ${index}`, values: [-index, 0, index], scale: 0.5,
      point: { x: index, y: -index } };
  }
  const body = { index, count, text: `${text} ${index}` };
  if (padding > 0) {
    body.padding = 'x'.repeat(padding);
  }
  return body;
}

// Request: any JSON object. Reply: {"code": 200, "msg": the request}.
Handler.prototype.echo = function (msg, session, next) {
  next(null, { code: 200, msg: request(msg) });
};

// Request: {"delayMs": n, ...}. Reply after n ms (at most 60000): {"code": 200, "msg": the request}.
Handler.prototype.delayedReply = function (msg, session, next) {
  msg = request(msg);
  setTimeout(() => next(null, { code: 200, msg }), bounded(msg.delayMs, MAX_DELAY_MS));
};

// Request: {"route": push route, "count": n, "text"?: prefix, "paddingBytes"?: size}.
// Reply: {"code": 200, "msg": {"route", "count"}}; then n pushes on the route, in order, each
// {"index": i, "count": n, "text": "<prefix> i"} (plus "padding" of paddingBytes "x" for the JSON
// routes); "onTestProtoPush" bodies are protobuf (its proto is in the handshake). An unknown
// route gets {"code": 400}.
Handler.prototype.pushMessages = function (msg, session, next) {
  msg = msg || {};
  const route = msg.route === undefined ? 'onTestPush' : msg.route;
  if (!PUSH_ROUTES.has(route)) {
    next(null, { code: 400, msg: { error: `unknown push route: ${route}` } });
    return;
  }
  const count = bounded(msg.count, MAX_PUSHES);
  const padding = bounded(msg.paddingBytes, MAX_PADDING);
  const text = typeof msg.text === 'string' ? msg.text : 'push';
  const connector = this.app.components.__connector__;
  next(null, { code: 200, msg: { route, count } });
  // After the reply has been written: pushes are sent in the order they are scheduled.
  setImmediate(() => {
    for (let i = 0; i < count; i++) {
      connector.send(null, route, pushBody(route, i, count, text, padding), [session.id], {},
        (err) => { if (err) console.error(`[test] push failed: ${err.message}`); });
    }
  });
};

// Request: {"count": n, "routes"?: [route, ...], "durationMs"?: d}. Reply: {"code": 200, "msg":
// {"count", "routes", "durationMs"}}; then n game pushes cycling through the routes (default
// onRefreshGold, onRefreshResources, onRefreshPower, onHelpRequest), spread evenly over d ms (at
// most 10000; 0 sends them at once), with values that grow with each push (lib/gamePushes.js).
// n at most 5000. A route of no game push gets {"code": 400}.
Handler.prototype.gamePushes = function (msg, session, next) {
  msg = msg || {};
  const routes = Array.isArray(msg.routes) && msg.routes.length > 0 ? msg.routes : gamePushes.ROUTES;
  const unknown = routes.find((r) => !gamePushes.ALL_ROUTES.includes(r));
  if (unknown !== undefined) {
    next(null, { code: 400, msg: { error: `no game push on route: ${unknown}` } });
    return;
  }
  const count = bounded(msg.count, MAX_GAME_PUSHES);
  const durationMs = bounded(msg.durationMs, MAX_SPREAD_MS);
  const connector = this.app.components.__connector__;
  next(null, { code: 200, msg: { count, routes, durationMs } });
  const pushes = gamePushes.burst(count, routes);
  setImmediate(() => gamePushes.sendSpread(connector, session.id, pushes, durationMs));
};

// Notification: any JSON object. Pushes it back once on "onTestPlainPush" as
// {"index": 0, "count": 1, "text": "notified", "echo": the notification}.
Handler.prototype.notifyEcho = function (msg, session, next) {
  const connector = this.app.components.__connector__;
  connector.send(null, 'onTestPlainPush', { index: 0, count: 1, text: 'notified', echo: request(msg) },
    [session.id], {}, () => {});
  next();
};

// Request: {"reason"?: text, "delayMs"?: n}. No reply: after n ms the server kicks the session,
// sending a kick package whose body is {"reason": text}, then closes the socket.
Handler.prototype.kickMe = function (msg, session, next) {
  msg = msg || {};
  const reason = typeof msg.reason === 'string' ? msg.reason : 'kicked by test';
  const sessionService = this.app.get('sessionService');
  setTimeout(() => sessionService.kickBySessionId(session.id, reason),
    bounded(msg.delayMs, MAX_DELAY_MS));
};

// Request: {"delayMs"?: n}. No reply: after n ms the server closes the socket, with no kick.
Handler.prototype.closeMe = function (msg, session, next) {
  msg = msg || {};
  const sessionService = this.app.get('sessionService');
  setTimeout(() => {
    const full = sessionService.get(session.id);
    if (full) {
      full.closed();
    }
  }, bounded((msg || {}).delayMs, MAX_DELAY_MS));
};

// Protobuf both ways (config/clientProtos.json, config/serverProtos.json).
// Request: {"id", "text", "delta"?, "values"?, "point"?, "path"?, "ratio"?}.
// Reply: {"code": 200, "msg": the request's fields, "text" prefixed with "echo: " and "delta"
// negated}.
Handler.prototype.protoEcho = function (msg, session, next) {
  msg = msg || {};
  const echo = { id: msg.id, text: `echo: ${msg.text}` };
  if (msg.delta !== undefined) echo.delta = -msg.delta;
  if (msg.values !== undefined) echo.values = msg.values;
  if (msg.point !== undefined) echo.point = msg.point;
  if (msg.path !== undefined) echo.path = msg.path;
  if (msg.ratio !== undefined) echo.ratio = msg.ratio;
  next(null, { code: 200, msg: echo });
};
