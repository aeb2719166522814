#include "engine/Object.h"

#include "engine/App.h"
#include "engine/ObjectWatch.h"

#include <mutex>
#include <vector>

namespace zolt::engine {

Object::Object() : life_(detail::TakeLife()) {}

namespace detail {

std::atomic<std::uint32_t>* livesPages[1u << 16] = {};

namespace {

// The slots no object holds. Each thread keeps up to two batches of its own, so that making and
// destroying objects takes the lock only once per batch. They are plain thread storage, so an
// object destroyed at a thread's or the program's end still finds them; a thread that ends hands
// its slots back.
constexpr std::uint32_t kBatch = 256;
constinit std::mutex livesLock;
constinit std::uint32_t nextLife = 1;  // under the lock
thread_local constinit std::uint32_t ownLives[2 * kBatch] = {};
thread_local constinit std::uint32_t ownCount = 0;

// Under the lock; never freed, as objects may go after every static is gone.
std::vector<std::uint32_t>& FreeLives() {
    static auto* free = new std::vector<std::uint32_t>;
    return *free;
}

void Refill() {
    const std::lock_guard lock(livesLock);
    std::vector<std::uint32_t>& free = FreeLives();
    for (; ownCount < kBatch && !free.empty(); free.pop_back()) ownLives[ownCount++] = free.back();
    for (; ownCount < kBatch; ++nextLife) {
        std::atomic<std::uint32_t>*& page = livesPages[nextLife / kLivesPerPage];
        if (!page) page = new std::atomic<std::uint32_t>[kLivesPerPage]();
        ownLives[ownCount++] = nextLife;
    }
}

void HandBack(std::uint32_t keep) {
    const std::lock_guard lock(livesLock);
    std::vector<std::uint32_t>& free = FreeLives();
    while (ownCount > keep) free.push_back(ownLives[--ownCount]);
}

struct ThreadEnd {
    ~ThreadEnd() { HandBack(0); }
};
thread_local ThreadEnd threadEnd;

}  // namespace

std::uint32_t TakeLife() {
    (void)&threadEnd;  // made with the thread's first object, so that its end hands back
    if (ownCount == 0) Refill();
    return ownLives[--ownCount];
}

void EndLife(std::uint32_t slot) {
    std::atomic<std::uint32_t>& generation = GenerationWord(slot);
    generation.store(generation.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    if (ownCount == 2 * kBatch) HandBack(kBatch);
    ownLives[ownCount++] = slot;
}

thread_local std::uint64_t objectsFreed = 0;

namespace {
thread_local Watch* innermost = nullptr;
}  // namespace

Watch::Watch(const Object* object) : object_(object), outer_(innermost) {
    innermost = this;
}

Watch::~Watch() {
    innermost = outer_;
}

}  // namespace detail

Object::~Object() {
    detail::EndLife(life_);
    ++detail::objectsFreed;
    for (detail::Watch* w = detail::innermost; w; w = w->outer_)
        if (w->object_ == this) w->alive_ = false;
}

void Object::Destroy(Object* object) {
    if (!object || object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    App::Current().QueueDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (object) object->DestroyNow();
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (object) App::Current().scenes().Keep(*object);
}

}  // namespace zolt::engine
