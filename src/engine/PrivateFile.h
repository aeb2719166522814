// Small files of the installation that must never be seen half-written or by other users: the
// secure preferences key and the device identifier. Every write goes to a temporary file created
// with mode 0600, is synced, and only then gets its final name, so a crash leaves either the old
// file or the new one, and at no moment is the content readable by anyone but the owner.
// Stateless and safe from any thread; each call costs a few system calls and one fsync per write.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace zolt::engine {

struct PrivateFile {
    enum class ReadStatus { Ok, Missing, TooLarge, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Failed;
        std::string bytes;
        mode_t mode = 0;  // permission bits of the file read
    };
    // Reads a whole regular file of at most `maxBytes`.
    static ReadResult Read(const std::filesystem::path& file, std::size_t maxBytes);

    enum class Created { New, Existing, Failed };
    // Creates `file` holding `bytes` (mode 0600) unless it already exists. Two processes racing
    // agree on one file: the loser sees Existing and must read what the winner wrote.
    static Created CreateOnce(const std::filesystem::path& file, std::string_view bytes);
    // Replaces `file` atomically with `bytes` (mode 0600).
    static bool Replace(const std::filesystem::path& file, std::string_view bytes);

    // Makes sure `folder` exists; a folder it creates itself is private to the user (0700).
    static bool EnsureFolder(const std::filesystem::path& folder);
    // Makes a new or renamed entry of `folder` survive power loss.
    static void SyncFolder(const std::filesystem::path& folder);

    // libsodium, initialised once per process; false only when the library cannot start.
    static bool SodiumReady();
};

}  // namespace zolt::engine
