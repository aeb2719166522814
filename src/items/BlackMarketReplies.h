// What the black-market and secret-gift routines do with a reply, apart from the request, so a
// reply of any shape can be fed to them. Main thread, like the model.
#pragma once

namespace zolt {

class GameManager;
class Response;

class BlackMarketReplies {
public:
    // The offers rebuilt when the reply's "msg" has a "blackMarket" object; true when they were.
    static bool Rebuild(const Response& response);
    // A collected gift: on success the toast of the reward the widget showed ("2x " in front
    // during Halloween); in every case the reply's next gift, when it has one, to the widget.
    static void SecretGiftCollected(GameManager& hub, const Response& response);
};

}  // namespace zolt
