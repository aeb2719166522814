'use strict';
// The content host of the asset bundles on loopback: GET /AssetBundles/Production/<path> answers
// with the file <folder>/<path> (a bundle, or the platform's manifest), as a real content host
// serves what tools/zolt-bundle packed. Paths that leave the folder, other methods and missing
// files get 404 (405 for a method), with no body.

const fs = require('fs');
const http = require('http');
const path = require('path');

const PREFIX = '/AssetBundles/Production/';

function start(host, port, folder) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const answer = (code, body, type) => {
      response.writeHead(code, body ? { 'Content-Type': type, 'Content-Length': body.length }
        : { 'Content-Length': 0 });
      response.end(request.method === 'HEAD' ? undefined : body);
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') return answer(405);
    let wanted;
    try {
      wanted = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    } catch (e) {
      return answer(404);
    }
    if (!wanted.startsWith(PREFIX)) return answer(404);
    const file = path.resolve(root, wanted.slice(PREFIX.length));
    if (!file.startsWith(root + path.sep)) return answer(404);
    fs.readFile(file, (err, bytes) => {
      if (err) return answer(404);
      answer(200, bytes, 'application/octet-stream');
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = { start };
