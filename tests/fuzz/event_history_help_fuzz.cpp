// Any JSON document as a finished event of a history reply, and as a help entry filled into the
// help window's row (the document, and each of its elements and members): the records are built
// leniently, the kingdoms are always two, and a row never fails whatever the counts and ids.
#include "alliance/UIHelpRequest.h"
#include "core/Game.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "heroes/EquipmentItemDefinition.h"
#include "quests/GameEventHistory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

using namespace zolt;
using engine::Json;

namespace {

// Built once and then refilled by every Check, so a row is also tested with what an earlier entry
// left in it.
UIHelpRequest& Row() {
    static UIHelpRequest* row = [] {
        engine::Log::SetConsole(false);
        static engine::App app(engine::ClockMode::Manual);
        Game& game = Game::Instance();
        game.User = std::make_shared<User>(Json::Parse(R"({"id": 7, "name": "Me"})").value);
        auto helmet = std::make_shared<EquipmentItemDefinition>();
        helmet->EquipmentId = 11;
        helmet->ItemType = "helmet";
        helmet->ItemGroup = "set3";
        game.AvailableEquipmentItems.push_back(helmet);
        engine::GameObject& o = engine::GameObject::Create("Row");
        // No scene supplies the row's widgets, so they are made here as its children and assigned
        // by hand. This has to be finished before the first Set, and Check reads progressBar
        // without testing it for null.
        auto* made = o.AddComponent<UIHelpRequest>();
        made->playerNameLabel =
            engine::GameObject::Create("Name", &o).AddComponent<engine::widgets::Label>();
        made->detailsLabel =
            engine::GameObject::Create("Details", &o).AddComponent<engine::widgets::Label>();
        made->progressLabel =
            engine::GameObject::Create("Progress", &o).AddComponent<engine::widgets::Label>();
        made->progressBar =
            engine::GameObject::Create("Bar", &o).AddComponent<engine::widgets::ProgressBar>();
        made->helpButton =
            engine::GameObject::Create("Help", &o).AddComponent<engine::widgets::Button>();
        return made;
    }();
    return *row;
}

// Takes a node of any JSON kind, builds the history record from it and fills the shared row with
// it. The two winner fields may be null, but when present they must be arrays.
void Check(const engine::JsonPtr& node) {
    const GameEventHistory entry(node);
    if (entry.AdditionalAllianceWinners && !entry.AdditionalAllianceWinners->IsArray()) std::abort();
    if (entry.Winners && !entry.Winners->IsArray()) std::abort();
    UIHelpRequest& row = Row();
    row.Set(*node, nullptr);
    const float bar = row.progressBar->value();
    // The negated form also catches NaN: both comparisons are then false, so the test aborts,
    // while "bar < 0 || bar > 1" would let it pass.
    if (!(bar >= 0 && bar <= 1)) std::abort();
    // The row's object starts out named "Row", so on the first entry this also proves that Set got
    // far enough to rename it.
    const std::string& name = row.gameObject().name();
    if (name != "1" && name != "2") std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const engine::JsonPtr doc = engine::Share(std::move(parsed.value));
    Check(doc);
    // These pointers share ownership of the whole document while pointing at one part of it, so a
    // record can hold its node without a copy. Only one level is taken apart: for {"a": {"b": 1}}
    // the member checked is {"b": 1}, and the 1 is seen only inside it.
    for (const auto& member : doc->Members()) Check(engine::JsonPtr(doc, &member.value));
    for (const auto& element : doc->Elements()) Check(engine::JsonPtr(doc, &element));
    return 0;
}
