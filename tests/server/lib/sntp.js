'use strict';
// A small SNTP server (RFC 4330) on loopback: the network clock the client asks for its offset,
// so that the query never needs the public time servers. Its clock is this machine's plus a
// settable offset (milliseconds, may be negative); each client request (mode 3, 48 bytes or more)
// gets one server reply (mode 4, stratum 1) that echoes the request's transmit time as its
// originate time. Anything else is ignored.

const dgram = require('dgram');

const NTP_EPOCH_OFFSET = 2208988800; // seconds from 1900-01-01 to 1970-01-01
const MODE_CLIENT = 3;
const MODE_SERVER = 4;

// Milliseconds since 1970, with the fraction the high-resolution timer gives.
function nowMs() {
  return performance.timeOrigin + performance.now();
}

function writeTimestamp(buffer, at, ms) {
  const seconds = Math.floor(ms / 1000);
  const fraction = Math.floor(((ms - seconds * 1000) / 1000) * 0x100000000);
  buffer.writeUInt32BE((seconds + NTP_EPOCH_OFFSET) >>> 0, at);
  buffer.writeUInt32BE(Math.min(fraction, 0xffffffff) >>> 0, at + 4);
}

function reply(request, receivedMs, offsetMs) {
  const out = Buffer.alloc(48);
  const version = (request[0] >> 3) & 7 || 4;
  out[0] = (0 << 6) | (version << 3) | MODE_SERVER; // no leap warning
  out[1] = 1; // stratum: a primary reference
  out[2] = request[2]; // poll, as asked
  out[3] = 0xec; // precision: about a microsecond (2^-20 s)
  out.write('LOCL', 12, 'ascii'); // reference id: the local clock
  writeTimestamp(out, 16, receivedMs + offsetMs); // reference time
  request.copy(out, 24, 40, 48); // originate: the client's transmit time
  writeTimestamp(out, 32, receivedMs + offsetMs); // receive
  writeTimestamp(out, 40, nowMs() + offsetMs); // transmit
  return out;
}

// Listens on host:port (0: a free port); resolves with the socket once bound.
function start(host, port, offsetMs) {
  const socket = dgram.createSocket('udp4');
  socket.on('message', (request, from) => {
    const receivedMs = nowMs();
    if (request.length < 48 || (request[0] & 7) !== MODE_CLIENT) return;
    socket.send(reply(request, receivedMs, offsetMs), from.port, from.address);
  });
  return new Promise((resolve, reject) => {
    socket.once('error', reject);
    socket.bind(port, host, () => {
      socket.removeListener('error', reject);
      socket.on('error', (err) => process.stderr.write(`[sntp] ${err.message}\n`));
      resolve(socket);
    });
  });
}

module.exports = { start };
