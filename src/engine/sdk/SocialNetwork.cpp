#include "engine/sdk/SocialNetwork.h"

#include "engine/App.h"
#include "engine/Json.h"

#include <deque>
#include <map>
#include <mutex>
#include <utility>

namespace zolt::engine::sdk {

namespace {

struct Sdk {
    std::mutex m;
    bool initialized = false;
    std::optional<SocialNetwork::AccessToken> token;
    std::deque<SocialNetwork::LoginResult> logins;
    std::map<std::string, std::deque<SocialNetwork::GraphResult>, std::less<>> graphs;
    // The app-request dialog's scripts; `echo` stands for "sent to whoever was asked".
    struct ScriptedDialog {
        SocialNetwork::AppRequestResult result;
        bool echo = false;
    };
    std::deque<ScriptedDialog> appRequests;
    std::vector<SocialNetwork::Call> calls;
    // The dialogs opened and the request ids handed out.
    std::vector<SocialNetwork::AppRequestDialog> dialogs;
    int requestIds = 0;
};

Sdk& TheSdk() {
    static Sdk sdk;
    return sdk;
}

void Record(Sdk& s, std::string method, std::string argument) {
    s.calls.push_back({std::move(method), std::move(argument)});
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const auto& part : parts) {
        if (!joined.empty()) joined += ',';
        joined += part;
    }
    return joined;
}

std::chrono::system_clock::time_point Now() {
    if (App* app = App::TryCurrent()) return app->clock().UtcNow();
    return std::chrono::system_clock::now();
}

}  // namespace

void SocialNetwork::Init(std::function<void()> onInitComplete) {
    Sdk& s = TheSdk();
    {
        std::lock_guard lock(s.m);
        s.initialized = true;
        Record(s, "Init", {});
    }
    if (onInitComplete) onInitComplete();
}

bool SocialNetwork::IsInitialized() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    return s.initialized;
}

bool SocialNetwork::IsLoggedIn() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    return s.token.has_value();
}

void SocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             std::function<void(const LoginResult&)> callback) {
    Sdk& s = TheSdk();
    LoginResult result;
    {
        std::lock_guard lock(s.m);
        Record(s, "LogInWithReadPermissions", Joined(permissions));
        if (!s.logins.empty()) {
            result = std::move(s.logins.front());
            s.logins.pop_front();
        } else {
            result.rawResult = R"({"granted_permissions":"public_profile,email"})";
            result.accessToken = AccessToken{std::string(kDefaultUserId),
                                             std::string(kDefaultToken),
                                             Now() + std::chrono::hours(24)};
        }
        s.token = result.loggedIn ? result.accessToken : std::nullopt;
    }
    if (callback) callback(result);
}

void SocialNetwork::API(std::string_view query, HttpMethod method,
                        std::function<void(const GraphResult&)> callback) {
    Sdk& s = TheSdk();
    GraphResult result;
    {
        std::lock_guard lock(s.m);
        Record(s, "API", std::string(method == HttpMethod::Get ? "GET " : "DELETE ") +
                             std::string(query));
        auto found = s.graphs.find(query);
        if (found != s.graphs.end() && !found->second.empty()) {
            result = std::move(found->second.front());
            found->second.pop_front();
        } else {
            result.error = "no answer";
        }
    }
    if (callback) callback(result);
}

void SocialNetwork::LogOut() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    Record(s, "LogOut", {});
    s.token.reset();
}

std::optional<SocialNetwork::AccessToken> SocialNetwork::CurrentAccessToken() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    return s.token;
}

void SocialNetwork::ScriptLogin(LoginResult result) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.logins.push_back(std::move(result));
}

void SocialNetwork::ScriptGraph(std::string query, GraphResult result) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.graphs[std::move(query)].push_back(std::move(result));
}

void SocialNetwork::ScriptAppRequest(AppRequestResult result) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.appRequests.push_back({std::move(result), false});
}

void SocialNetwork::SetLoggedIn(AccessToken token) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.initialized = true;
    s.token = std::move(token);
}

std::vector<SocialNetwork::Call> SocialNetwork::Calls() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    return s.calls;
}

int SocialNetwork::CountCalls(std::string_view method) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    int count = 0;
    for (const auto& call : s.calls) count += call.method == method;
    return count;
}

void SocialNetwork::ClearCalls() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.calls.clear();
}

void SocialNetwork::Reset() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.initialized = false;
    s.token.reset();
    s.logins.clear();
    s.graphs.clear();
    s.appRequests.clear();
    s.calls.clear();
    s.dialogs.clear();
    s.requestIds = 0;
}

// --- the app-request dialog

void SocialNetwork::AppRequest(std::string_view message, const std::vector<std::string>& to,
                               std::string_view title,
                               std::function<void(const AppRequestResult&)> callback) {
    Sdk& s = TheSdk();
    AppRequestResult result{R"({"cancelled":true})", {}};
    {
        std::lock_guard lock(s.m);
        Record(s, "AppRequest", Joined(to));
        s.dialogs.push_back({std::string(message), std::string(title), to});
        if (!s.appRequests.empty()) {
            Sdk::ScriptedDialog scripted = std::move(s.appRequests.front());
            s.appRequests.pop_front();
            result = scripted.echo ? AppRequestSent("req-" + std::to_string(++s.requestIds), to)
                                   : std::move(scripted.result);
        }
    }
    if (callback) callback(result);
}

void SocialNetwork::ScriptAppRequest(AppRequestOutcome outcome) {
    switch (outcome) {
        case AppRequestOutcome::Sent: {
            Sdk& s = TheSdk();
            std::lock_guard lock(s.m);
            s.appRequests.push_back({{}, true});
            return;
        }
        case AppRequestOutcome::Cancelled:
            ScriptAppRequest(AppRequestResult{R"({"cancelled":true})", {}});
            return;
        case AppRequestOutcome::Failed: ScriptAppRequest(AppRequestResult{{}, "dialog failed"}); return;
    }
}

SocialNetwork::AppRequestResult SocialNetwork::AppRequestSent(std::string_view requestId,
                                                              const std::vector<std::string>& to) {
    Json body = Json::Object();
    body.Set("request", Json::String(std::string(requestId)));
    Json recipients = Json::Array();
    for (const auto& id : to) recipients.Push(Json::String(id));
    body.Set("to", std::move(recipients));
    return {body.Write(), {}};
}

std::vector<SocialNetwork::AppRequestDialog> SocialNetwork::AppRequestDialogs() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    return s.dialogs;
}

}  // namespace zolt::engine::sdk
