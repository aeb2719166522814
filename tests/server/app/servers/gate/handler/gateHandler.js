'use strict';
// The gate: tells a client which connector to use and sends the server configuration when the
// client's cached copy is missing ("EMPTY") or stale.

const data = require('../../../../lib/data');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

// Request: {"clientVersion", "uid", "newUid", "platformName", "bundleID", "configId"}.
// Reply: {"code": 200, "host", "port", "configId", "config"?}, or a canned error code chosen by
// clientVersion (data/gate.json). Two client versions get a broken gate instead:
// "test-gate-no-reply" no reply at all (heartbeats go on), "test-gate-close" the connection
// closed on the query.
Handler.prototype.queryEntry = function (msg, session, next) {
  msg = msg || {};
  if (msg.clientVersion === 'test-gate-no-reply') return;
  if (msg.clientVersion === 'test-gate-close') {
    const full = this.app.get('sessionService').get(session.id);
    if (full) full.closed();
    return;
  }
  const canned = data.gate.byClientVersion && data.gate.byClientVersion[msg.clientVersion];
  if (canned) {
    next(null, data.copy(canned));
    return;
  }
  const connectors = this.app.getServersByType('connector');
  if (!connectors || connectors.length === 0) {
    next(null, { code: 2001 });
    return;
  }
  const connector = connectors[0];
  const reply = {
    code: 200,
    host: connector.clientHost || connector.host,
    port: Number(connector.clientPort),
    configId: data.configId,
  };
  if (msg.configId !== data.configId) {
    reply.config = data.copy(data.config);
  }
  next(null, reply);
};
