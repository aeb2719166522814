// `Building`: a building the player owns, standing on one city tile, with its level. The model
// root keeps the completed ones by tile (`Game.m_Buildings`); the hub keeps what each tile shows
// (`GameManager.buildingTiles`), including a building under construction. A building made only
// to ask its kind's properties stands on tile -1.
//
// A kind (one of the seventeen classes of BuildingFactory.h) answers only `Type`; the other
// properties are the kind's constants, answered here from one table by the type: the produced
// resource, the catalogue key and the translated texts (`Name` and `LongDescription` with the
// right-to-left fix, `HelpTip` without it, each read in the language of the moment). A type
// outside 1 to 17 answers no resource and empty texts.
//
// A record is never changed in place once it is in the model: an upgrade replaces it. Main
// thread, like the model.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

class Building {
public:
    explicit Building(std::int32_t tile) : _tile(tile) {}
    virtual ~Building() = default;

    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t level) { _level = level; }
    std::int32_t Tile() const { return _tile; }

    // The building type id (1 to 17).
    virtual std::int32_t Type() const = 0;
    // The kind produces one of the five player resources.
    virtual bool IsResourceType() const;
    // That resource's id (1 stone, 2 wood, 3 iron, 4 food, 5 silver); 0 when none.
    virtual std::int32_t ResourceType() const;
    virtual std::string Name() const;
    virtual std::string LongDescription() const;
    virtual std::string HelpTip() const;
    // The catalogue's key of the kind, the stem of its sprite names ("lumber_camp").
    virtual std::string_view StringId() const;

    // level x (level + 1) / 2 x 50: 50 at level 1, 150 at level 2, 300 at level 3 (saturated).
    std::int32_t GetProduction() const;

private:
    std::int32_t _level = 0;
    const std::int32_t _tile;
};

}  // namespace zolt
