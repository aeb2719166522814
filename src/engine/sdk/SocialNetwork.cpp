#include "engine/sdk/SocialNetwork.h"

#include "engine/App.h"
#include "engine/Json.h"

#include <algorithm>
#include <charconv>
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
    std::vector<SocialNetwork::Friend> playingFriends;
    std::vector<SocialNetwork::Friend> invitableFriends;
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

// --- the friends' graph

constexpr std::string_view kFriendsQuery = "me/friends?fields=id,name,picture";
constexpr std::string_view kUserQuerySuffix = "/?fields=name,picture";
constexpr std::string_view kInvitableQueryPrefix = "me/invitable_friends?";

Json FriendNode(const SocialNetwork::Friend& f, bool withId) {
    Json data = Json::Object();
    data.Set("is_silhouette", Json::Bool(f.silhouette));
    data.Set("url", Json::String(f.pictureUrl));
    Json picture = Json::Object();
    picture.Set("data", std::move(data));
    Json node = Json::Object();
    if (withId) node.Set("id", Json::String(f.id));
    node.Set("name", Json::String(f.name));
    node.Set("picture", std::move(picture));
    return node;
}

SocialNetwork::GraphResult ListReply(const std::vector<const SocialNetwork::Friend*>& friends) {
    Json data = Json::Array();
    for (const auto* f : friends) data.Push(FriendNode(*f, true));
    Json reply = Json::Object();
    reply.Set("data", std::move(data));
    return {reply.Write(), {}};
}

SocialNetwork::GraphResult GraphError(std::string message) {
    return {R"({"error":{"message":"bad request"}})", std::move(message)};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low < 0) return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

// "['a','b']" with each id percent-encoded; "[]" is none.
std::optional<std::vector<std::string>> ExcludedIds(std::string_view list) {
    if (list.size() < 2 || list.front() != '[' || list.back() != ']') return std::nullopt;
    list = list.substr(1, list.size() - 2);
    std::vector<std::string> ids;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        if (item.size() < 2 || item.front() != '\'' || item.back() != '\'') return std::nullopt;
        auto id = PercentDecoded(item.substr(1, item.size() - 2));
        if (!id) return std::nullopt;
        ids.push_back(std::move(*id));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
        if (list.empty()) return std::nullopt;  // a trailing comma
    }
    return ids;
}

SocialNetwork::GraphResult InvitableReply(const Sdk& s, std::string_view parameters) {
    std::size_t limit = s.invitableFriends.size();
    std::vector<std::string> excluded;
    while (!parameters.empty()) {
        const std::size_t amp = parameters.find('&');
        const std::string_view parameter = parameters.substr(0, amp);
        parameters = amp == std::string_view::npos ? std::string_view() : parameters.substr(amp + 1);
        const std::size_t equals = parameter.find('=');
        const std::string_view key = parameter.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : parameter.substr(equals + 1);
        if (key == "limit") {
            std::size_t parsed = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
            if (value.empty() || ec != std::errc() || end != value.data() + value.size())
                return GraphError("(#100) invalid limit");
            limit = parsed;
        } else if (key == "excluded_ids") {
            auto ids = ExcludedIds(value);
            if (!ids) return GraphError("(#100) invalid excluded_ids");
            excluded = std::move(*ids);
        }
    }
    std::vector<const SocialNetwork::Friend*> listed;
    for (const auto& f : s.invitableFriends) {
        if (listed.size() >= limit) break;
        if (std::find(excluded.begin(), excluded.end(), f.id) == excluded.end()) listed.push_back(&f);
    }
    return ListReply(listed);
}

// The reply of the rosters to a graph path, or none when the path is not one of theirs.
std::optional<SocialNetwork::GraphResult> FriendsGraphReply(const Sdk& s, std::string_view query) {
    if (query == kFriendsQuery) {
        std::vector<const SocialNetwork::Friend*> listed;
        for (const auto& f : s.playingFriends) listed.push_back(&f);
        return ListReply(listed);
    }
    if (query.starts_with(kInvitableQueryPrefix))
        return InvitableReply(s, query.substr(kInvitableQueryPrefix.size()));
    if (query.size() > kUserQuerySuffix.size() && query.ends_with(kUserQuerySuffix)) {
        const std::string_view id = query.substr(0, query.size() - kUserQuerySuffix.size());
        for (const auto& f : s.playingFriends) {
            if (f.id != id) continue;
            Json node = FriendNode(f, false);
            node.Set("id", Json::String(f.id));
            return SocialNetwork::GraphResult{node.Write(), {}};
        }
        return GraphError("(#803) Some of the aliases you requested do not exist");
    }
    return std::nullopt;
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
        } else if (auto reply = FriendsGraphReply(s, query)) {
            result = std::move(*reply);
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
    s.playingFriends.clear();
    s.invitableFriends.clear();
}

// --- the friends' graph

void SocialNetwork::SetPlayingFriends(std::vector<Friend> friends) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.playingFriends = std::move(friends);
}

void SocialNetwork::SetInvitableFriends(std::vector<Friend> friends) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.invitableFriends = std::move(friends);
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
