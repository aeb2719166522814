// `StorePackInfo`: what the configuration says of one store pack ("storePacks", one value a pack;
// the object's keys are not read), kept by the model root in `Game.StorePacksInfo` in member
// order: the pack's back-end id, the name of its artwork bundle and the pack's shown name. The
// alliance gift rows name the pack a member bought by it, and the store's bundle loading finds a
// bundle by the id.
//
// `PackName` is the translation of "specialTitle" (with "Title" appended unless the term already
// holds it); without one it is the pack's "gold" amount, a blank and the term Gold; a pack with
// neither has no name (empty). Every key is read leniently. A plain value; main thread (the name
// reads the localization package).
#pragma once

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class StorePackInfo {
public:
    explicit StorePackInfo(const engine::Json& pack);

    std::int32_t InternalId = 0;
    std::string BundleName;
    std::string PackName;
};

}  // namespace zolt
