'use strict';
// What the backends ask of the connector: a push to one client connection, named by its frontend
// session id (so a push reaches that connection only, whichever user it logged in as).

module.exports = function (app) {
  return new Remote(app);
};

function Remote(app) {
  this.app = app;
}

// Pushes `message` on `route` to the session; the callback gets an error text or null.
Remote.prototype.pushToSession = function (sessionId, route, message, cb) {
  const connector = this.app.components.__connector__;
  connector.send(null, route, message, [sessionId], {}, (err) => cb(err ? String(err.message || err) : null));
};
