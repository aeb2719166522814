// The hub's skill-point routines: the send of placed points and the reset of the skill tree with
// a skill-reset item. Neither blocks the interface: the points already show, and the hero push
// that follows a success brings the server's figures.
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/SkillPointsToBeSent.h"
#include "items/ItemResetHeroSkills.h"
#include "services/AppsFlyerManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/UIModal.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace zolt {

using engine::Log;

namespace {

// Each point of the refused set that is still on its skill taken off, and those points back to
// spend. `sentFrom` is the record the points were placed on: once a hero push has replaced it, the
// current record is the server's word, which the refused points never reached.
void TakeBack(const engine::Json& sent, const std::shared_ptr<Hero>& sentFrom) {
    HeroHandler* heroes = Game::Instance().HeroHandler.get();
    Hero* hero = heroes ? heroes->Hero.get() : nullptr;
    if (!hero) return;
    if (hero != sentFrom.get()) {
        Log::Info("GameManager.AddHeroSkillPoints: the hero was sent again since; its levels stand");
        return;
    }
    std::int64_t total = 0;
    for (const auto& member : sent.Members()) {
        std::int32_t skillId = 0;
        const std::int32_t points = SkillPointsToBeSent::PointsOf(member.value);
        if (points < 1 || !Hero::ParseSkillId(member.key, skillId)) continue;
        for (std::int32_t i = 0; i < points; ++i) {
            const std::int32_t before = hero->GetSkillCurrentLevel(skillId);
            hero->RemovePointFromSkill(skillId);
            if (hero->GetSkillCurrentLevel(skillId) == before) break;
            ++total;
        }
    }
    hero->SetAvailableSkillPoints(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        total + hero->AvailableSkillPoints, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max())));
}

engine::Routine IAddHeroSkillPoints(GameManager& hub,
                                    std::shared_ptr<const engine::Json> skillPoints) {
    // Runs at once up to the send: the record the points are on now.
    const HeroHandler* heroes = Game::Instance().HeroHandler.get();
    const std::shared_ptr<Hero> sentFrom = heroes ? heroes->Hero : nullptr;
    Response response;
    co_await RequestManager::Instance().AddSkillPoints(*skillPoints, response);
    if (response.Code == Response::OK) {
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::useHeroSkillPoints);
        co_return;
    }
    Log::Warning("GameManager.AddHeroSkillPoints: the server answered {}; the points go back",
                 RequestManager::CodeName(response.Code));
    hub.ShowGeneralModal("Failed add points", {},
                         "Couldn't add hero skill points. Please try later",
                         /*hideExisting=*/true);
    TakeBack(*skillPoints, sentFrom);
}

engine::Routine IResetSkillPoints(GameManager& hub, std::shared_ptr<ItemResetHeroSkills> item,
                                  std::function<void()> onSuccess) {
    Response response;
    UIModal::HideAll();
    co_await RequestManager::Instance().UseItem(response, *item, 1, nullptr,
                                                /*getAndUse=*/false, std::nullopt);
    if (response.Code == Response::OK) {
        if (onSuccess) onSuccess();
        co_return;
    }
    Log::Warning("GameManager.ResetSkillPoints: the server answered {}",
                 RequestManager::CodeName(response.Code));
    hub.ShowGeneralModal("Failed ", {}, "Couldn't reset hero skill points. Please try later",
                         /*hideExisting=*/true);
}

}  // namespace

void GameManager::AddHeroSkillPoints(std::shared_ptr<const engine::Json> skillPoints) {
    if (!skillPoints || skillPoints->Empty()) return;
    StartRoutine(IAddHeroSkillPoints(*this, std::move(skillPoints)));
}

void GameManager::ResetSkillPoints(std::shared_ptr<ItemResetHeroSkills> item,
                                   std::function<void()> OnSucces) {
    if (!item) return;
    StartRoutine(IResetSkillPoints(*this, std::move(item), std::move(OnSucces)));
}

}  // namespace zolt
