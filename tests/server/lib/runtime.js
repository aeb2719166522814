'use strict';
// Corrections applied at run time to the published pomelo 2.2.7 packages, so that node_modules
// stays exactly as npm installed it. Load this module before the application is created.
//
// 1. Every TCP listener binds 127.0.0.1. The master console and the RPC acceptors call
//    listen(port) with no host, which would bind every interface.
// 2. The hybrid connector's TCP socket passes {binary: true} to net.Socket.write as if it were
//    an encoding; Node.js 20 throws ERR_UNKNOWN_ENCODING, so no handshake reply would ever leave.
// 3. A listener that fails to bind (a port taken between choosing and binding) ends the process
//    with one clear line, so the launcher can choose again; `listening()` tells when every
//    listener of this process is bound.

const net = require('net');

const LOOPBACK = '127.0.0.1';
const pending = new Set();
let bound = 0;

function isPort(value) {
  return typeof value === 'number' || (typeof value === 'string' && /^\d+$/.test(value));
}

function track(server) {
  pending.add(server);
  const onError = (err) => {
    console.error(`[runtime] cannot listen on ${LOOPBACK}:${err.port}: ${err.code || err.message}`);
    process.exit(3);
  };
  server.once('error', onError);
  server.once('listening', () => {
    server.removeListener('error', onError);
    pending.delete(server);
    bound++;
  });
}

const originalListen = net.Server.prototype.listen;
net.Server.prototype.listen = function listen(...args) {
  const first = args[0];
  if (isPort(first)) {
    // listen(port[, host][, backlog][, cb]): put the loopback host in place of any host given.
    if (typeof args[1] === 'string') {
      args[1] = LOOPBACK;
    } else {
      args.splice(1, 0, LOOPBACK);
    }
    track(this);
  } else if (first && typeof first === 'object' && !first._handle && first.path === undefined &&
             first.fd === undefined && !(first instanceof net.Server)) {
    args[0] = Object.assign({}, first, { host: LOOPBACK });
    track(this);
  } else if (first === undefined || typeof first === 'function') {
    // listen() or listen(cb): an ephemeral port, on loopback all the same.
    args.unshift(0, LOOPBACK);
    track(this);
  }
  return originalListen.apply(this, args);
};

const TcpSocket = require('pomelo/lib/connectors/hybrid/tcpsocket');
TcpSocket.prototype.send = function send(msg, encode, cb) {
  if (typeof encode === 'function') {
    cb = encode;
  }
  if (typeof encode === 'string') {
    this._socket.write(msg, encode, cb);
  } else {
    this._socket.write(msg, cb);
  }
};

module.exports = {
  LOOPBACK,
  // True once at least one listener is bound and none is still binding.
  listening: () => bound > 0 && pending.size === 0,
  listenerCount: () => bound,
};
