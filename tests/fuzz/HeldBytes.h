// The heap bytes one thread allocates while a probe is in scope, as the sanitizers' allocator
// counts them (the bytes asked for): what is still held and the peak. Builds without a sanitizer
// measure nothing (`Available` false).
#pragma once

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZOLT_HELD_BYTES 1
#endif
#endif
#if !defined(ZOLT_HELD_BYTES) && (defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__))
#define ZOLT_HELD_BYTES 1
#endif

#ifdef ZOLT_HELD_BYTES
#include <sanitizer/allocator_interface.h>
#endif

namespace zolt::test {

class HeldBytes {
public:
    static bool Available() {
#ifdef ZOLT_HELD_BYTES
        static const bool installed =
            __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
        return installed;
#else
        return false;
#endif
    }

    HeldBytes() {
        if (Available()) Counting() = this;
    }
    ~HeldBytes() {
        if (Counting() == this) Counting() = nullptr;
    }
    HeldBytes(const HeldBytes&) = delete;
    HeldBytes& operator=(const HeldBytes&) = delete;

    // Allocated and not freed since the probe began (frees of older blocks count against it).
    long long now() const {
        return now_;
    }
    long long peak() const {
        return peak_;
    }

private:
    static HeldBytes*& Counting() {
        static thread_local HeldBytes* counting = nullptr;
        return counting;
    }
#ifdef ZOLT_HELD_BYTES
    static void OnMalloc(const volatile void*, std::size_t size) {
        if (HeldBytes* c = Counting()) {
            c->now_ += static_cast<long long>(size);
            if (c->now_ > c->peak_) c->peak_ = c->now_;
        }
    }
    static void OnFree(const volatile void* block) {
        HeldBytes* c = Counting();
        if (!c || !block) return;
        c->now_ -=
            static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void*>(block)));
    }
#endif

    long long now_ = 0;
    long long peak_ = 0;
};

}  // namespace zolt::test
