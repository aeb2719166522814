/*
 * Reads server replies into values for the alliance operations and holds the interface actions
 * they share. The readers that look up a key go through MessageKey, whose null covers a missing
 * message, a message that is no object and an absent key alike. Apart from Answered, the readers
 * ignore the reply code, so callers decide first whether the reply counts.
 */
#include "alliance/AllianceSupport.h"

#include "alliance/Alliance.h"
#include "alliance/AllianceMember.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "engine/Log.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

namespace zolt::alliance {

// True does not mean success: a refusal has a code other than 0 and passes too.
bool Answered(const Response& response, std::string_view what) {
    if (response.Code != 0) return true;
    engine::Log::Warning("{}: no answer (not sent, or the connection closed); nothing changes",
                         what);
    return false;
}

const engine::Json* MessageKey(const Response& response, std::string_view key) {
    return response.Message && response.Message->IsObject() ? response.Message->Find(key) : nullptr;
}

// A null, an object or an array under the key also gives empty text, so callers cannot tell these
// from a missing key.
std::string MessageText(const Response& response, std::string_view key) {
    const engine::Json* value = MessageKey(response, key);
    if (!value || value->IsNull() || !value->IsScalar()) return {};
    return value->Text();
}

std::string MessageJson(const Response& response) {
    return response.Message ? response.Message->Write() : std::string();
}

std::unique_ptr<Alliance> AllianceReply(const Response& response) {
    const engine::Json* node = MessageKey(response, "alliance");
    if (node && node->IsObject()) return std::make_unique<Alliance>(*node);
    // A missing or null "alliance" is the normal way to say there is none, so only another kind of
    // value is logged.
    if (node && !node->IsNull())
        engine::Log::Warning("getAlliance: \"alliance\" is not an object; read as none");
    return nullptr;
}

std::vector<AllianceMember> MembersReply(const Response& response) {
    const auto& user = Game::Instance().User;
    // Without a player record there is no id to compare the members with.
    return AllianceMember::ReadList(MessageKey(response, "members"),
                                    user ? std::optional<std::int32_t>(user->Id()) : std::nullopt);
}

std::vector<std::shared_ptr<Alliance>> JoinListReply(const Response& response) {
    return Alliance::ReadList(MessageKey(response, "alliances"));
}

bool NeverBeenInAlliance() {
    const auto& user = Game::Instance().User;
    return user && user->NeverBeenInAlliance();
}

void Toast(const std::string& title, const std::string& text, std::string_view icon) {
    ActionExtensions::Fire(HubHooks::ShowNotification, title, text, std::string(icon));
}

void ShowFreeGoldNotice(GameManager& hub, const std::string& title) {
    hub.ShowGeneralModal(title, ScriptLocalization::FreeGold(),
                         ScriptLocalization::Translate("Notice100Gold"), true);
    ActionExtensions::Fire(HubHooks::ShowFreeGoldButton, false);
}

void ShowClean(engine::widgets::Panel* window, std::string_view what) {
    if (!window) {
        engine::Log::Warning("no {} window in the scene; nothing shown", what);
        return;
    }
    UIWindow::ShowClean(window, true);
}

// Copying is deleted, so each block is matched by exactly one unblock.
BlockedMeanwhile::BlockedMeanwhile() {
    GameManager::BlockUI();
}

BlockedMeanwhile::~BlockedMeanwhile() {
    GameManager::UnBlockUI();
}

}  // namespace zolt::alliance
