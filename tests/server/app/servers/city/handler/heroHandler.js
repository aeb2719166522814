'use strict';
// The hero's equipment and supplies on the state of the client's connection (lib/heroes.js):
// {"code": 200} with the reply's keys, or {"code": 500} while an upgrade runs, for an unknown
// piece or kind, or when the pieces or the silver fall short. A test may script the next reply of
// a route (city.testHandler.scriptReply).

const city = require('../../../../lib/city');
const heroes = require('../../../../lib/heroes');

module.exports = function (app) {
  return new Handler(app);
};

function Handler(app) {
  this.app = app;
}

function route(name, answer) {
  return function (msg, session, next) {
    const state = city.of(this.app, session);
    const full = `city.heroHandler.${name}`;
    city.reply(state, full, msg, next, () => answer(state, msg || {}));
  };
}

// {"equipmentId"}: {"upgradeEquipmentTimer": {"time_left", "real_time", "details": {"id",
// "level"}, "helps_requested", "helps_received"}}.
Handler.prototype.upgradeEquipment = route('upgradeEquipment', heroes.upgradeEquipment);
// {"equipmentId", "slot"}: {}.
Handler.prototype.equip = route('equip', heroes.equip);
Handler.prototype.unequip = route('unequip', heroes.unequip);
// {"id", "level", "slot"}: {"finishAt": Unix seconds}.
Handler.prototype.equipSupply = route('equipSupply', heroes.equipSupply);
// {"slot"}: {}.
Handler.prototype.unequipSupply = route('unequipSupply', heroes.unequipSupply);
// {"id", "level"} (the level to reach): {"upgradeSupplyTimer": as the equipment's}.
Handler.prototype.upgradeSupply = route('upgradeSupply', heroes.upgradeSupply);
