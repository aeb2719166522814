/*
 * Keeps one registered manager in a function-local static and routes both address accessors
 * through it. Instance() makes a manager on demand, so even reading an address can create an
 * object.
 */
#include "data/WebAssetManager.h"

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace zolt {

namespace {
engine::Ref<WebAssetManager>& Registered() {
    static engine::Ref<WebAssetManager> manager;
    return manager;
}
}  // namespace

// The first manager to awake takes the registration. A later one leaves it in place and keeps its
// own fields, which the static accessors do not reach.
void WebAssetManager::Awake() {
    if (!Registered()) Registered() = engine::Ref<WebAssetManager>(this);
    engine::Object::DontDestroyOnLoad(&gameObject());
}

WebAssetManager* WebAssetManager::Instance() {
    if (WebAssetManager* manager = Registered().get()) return manager;
    engine::GameObject& holder = engine::GameObject::Create("WebAssetManager");
    WebAssetManager* made = holder.AddComponent<WebAssetManager>();
    Registered() = engine::Ref<WebAssetManager>(made);  // also when the object could not awake yet
    return made;
}

std::string WebAssetManager::StaticResourceBaseUrl() {
    return Instance()->staticResourceBaseUrl;
}
void WebAssetManager::SetStaticResourceBaseUrl(std::string url) {
    Instance()->staticResourceBaseUrl = std::move(url);
}
std::string WebAssetManager::AppBaseUrl() {
    return Instance()->appBaseUrl;
}
void WebAssetManager::SetAppBaseUrl(std::string url) {
    Instance()->appBaseUrl = std::move(url);
}

}  // namespace zolt
