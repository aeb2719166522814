// `WonderTitle`: one kingdom title of the configuration ("kingdomTitles", keyed by the title id:
// {bonus type: value, ...}) and who holds it in the kingdom last asked. The model root keeps one
// per title id in the shared table `Game.WonderTitles`, built at each configuration that carries
// the key; the holders come from the titles reply (`GameManager.GetWonderTitles`) and are emptied
// before each reply is read.
//
// `BonusesList` keeps the pairs in configuration order: the bonus type is a `Bonuses.Type` number,
// or -1 for all resources; values are percentages, negative for the penalty titles. A key or value
// that is no integer is logged and left out. A plain value; main thread, like the model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

// The holder of a title, as the titles reply names them.
struct Player {
    std::int32_t UserId = 0;
    std::string UserName;
    std::string AllianceAcronym;
};

class WonderTitle {
public:
    // The bonus type of every resource at once.
    static constexpr std::int32_t kAllResources = -1;

    WonderTitle() = default;
    // One entry of "kingdomTitles"; anything but an object gives no bonuses.
    explicit WonderTitle(const engine::Json& entry);

    // The holder from a titles element: "userId" (0 when absent), "userName" and
    // "allianceAcronym" (empty when absent).
    void AssignPlayer(const engine::Json& titleJson);
    void Reset() { AssignedPlayer.reset(); }

    std::vector<std::pair<std::int32_t, std::int32_t>> BonusesList;
    std::optional<Player> AssignedPlayer;
};

}  // namespace zolt
