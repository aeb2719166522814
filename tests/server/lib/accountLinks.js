'use strict';
// The account links of one connection: the social-network and game-services connect, select,
// switch and disconnect routes. A connect links at once, unless its user id is the test id of an
// account that already belongs to another game account: then the reply names that account (the
// client offers the choice). Every route is scriptable and keeps its last request.

const OTHER_FACEBOOK_USER = '10002';
const OTHER_GOOGLE_PLAY_USER = 'g-other-account';
const OTHER_FACEBOOK_ACCOUNT = { name: 'Other Lord', power: 48210, k: 37 };
const OTHER_GOOGLE_PLAY_ACCOUNT = { name: 'Other Lord', k: 37 };

function text(value) {
  return typeof value === 'string' && value !== '';
}

function connectFacebook(msg) {
  if (!text(msg.facebookUserId) || !text(msg.facebookAccessToken)) {
    return { code: 500, msg: { error: 'facebookUserId and facebookAccessToken are needed' } };
  }
  if (msg.facebookUserId === OTHER_FACEBOOK_USER) {
    return { code: 200, msg: { facebook: OTHER_FACEBOOK_ACCOUNT } };
  }
  return { code: 200 };
}

function connectGooglePlay(msg) {
  if (!text(msg.googlePlayUserId) || !text(msg.googlePlayAccessToken)) {
    return { code: 500, msg: { error: 'googlePlayUserId and googlePlayAccessToken are needed' } };
  }
  if (msg.googlePlayUserId === OTHER_GOOGLE_PLAY_USER) {
    return { code: 200, msg: { googlePlay: OTHER_GOOGLE_PLAY_ACCOUNT } };
  }
  return { code: 200 };
}

// {"account": "mobile" or the service's name} -> 200; anything else 500.
function select(msg, service) {
  return msg.account === 'mobile' || msg.account === service ? { code: 200 } : { code: 500 };
}

module.exports = {
  connectFacebook, connectGooglePlay, select,
  OTHER_FACEBOOK_USER, OTHER_GOOGLE_PLAY_USER,
  ROUTES: ['city.facebookHandler.connect', 'city.facebookHandler.selectAccount',
    'city.facebookHandler.disconnect', 'city.googlePlayHandler.connect',
    'city.googlePlayHandler.switchAccount', 'city.googlePlayHandler.selectAccount',
    'city.googlePlayHandler.disconnect', 'city.trackingHandler.logGooglePlayServices',
    'city.googleQuestsHandler.getCompletedQuests'],
};
