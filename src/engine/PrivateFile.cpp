/*
 * Writing goes through a synced sibling file: CreateOnce and Replace both take a finished
 * temporary from WriteTemporary and differ in the call that gives it its final name. The folder is
 * synced after that step, because the fsync of the file covers its content but not its directory
 * entry. Read works on one descriptor that it checks, sizes and reads, and reports trouble through
 * its status instead of the log.
 */
#include "engine/PrivateFile.h"

#include <fcntl.h>
#include <sodium.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

namespace zolt::engine {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take only part: if 60 of 100 bytes go, the next turn offers the remaining
        // 40.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A synced temporary file next to `file`, mode 0600; returns its name, or empty on failure.
std::string WriteTemporary(const std::filesystem::path& file, std::string_view bytes) {
    // Same folder as the target, since link() and rename() cannot cross file systems. mkostemp
    // fills in the X's in place, so `name` ends up as the real one.
    std::string name = file.string() + ".XXXXXX";
    int fd = ::mkostemp(name.data(), O_CLOEXEC);  // created 0600, whatever the umask
    if (fd < 0) {
        Log::Error("Could not create a temporary file for {}: {}", file.string(),
                   std::strerror(errno));
        return {};
    }
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept before close() and unlink(), which may overwrite errno.
    int err = errno;
    ::close(fd);
    if (!ok) {
        Log::Error("Could not write {}: {}", file.string(), std::strerror(err));
        ::unlink(name.c_str());
        return {};
    }
    return name;
}

}  // namespace

PrivateFile::ReadResult PrivateFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    ReadResult result;
    // O_NOFOLLOW refuses a symbolic link as the last path component, which ends as Failed; links
    // among the parent folders are still followed.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        return result;
    }
    struct stat st {};
    // Asked of the descriptor, not the path, so type, mode and size belong to the very file read
    // below even if the name is moved meanwhile. The status is still Failed here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return result;
    }
    // Set before the size check, so a TooLarge result carries the mode too.
    result.mode = st.st_mode & 07777;
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        ::close(fd);
        result.status = ReadStatus::TooLarge;
        return result;
    }
    // Room for what the file holds now and one byte more, to see it grow while we read.
    std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // With 32 bytes at fstat the buffer holds 33; filling the 33rd means the file grew, and none
    // of its bytes are handed out.
    if (got > static_cast<std::size_t>(st.st_size)) {  // changed while we read it
        result.status = ReadStatus::Failed;
        return result;
    }
    bytes.resize(got);
    result.bytes = std::move(bytes);
    result.status = ReadStatus::Ok;
    return result;
}

PrivateFile::Created PrivateFile::CreateOnce(const std::filesystem::path& file,
                                             std::string_view bytes) {
    std::string temp = WriteTemporary(file, bytes);
    if (temp.empty()) return Created::Failed;
    // link() never replaces an existing name, unlike rename(): a second creator cannot clobber a
    // key that the first one has already used to seal values.
    Created result = Created::New;
    if (::link(temp.c_str(), file.c_str()) != 0) {
        if (errno == EEXIST) {
            // Any error but EEXIST leads to a second try by rename, where RENAME_NOREPLACE keeps
            // the rule that an existing name wins. That rename uses up the temporary name, so its
            // branch returns without the unlink below.
            result = Created::Existing;
        } else if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) ==
                   0) {
            SyncFolder(file.parent_path());
            return Created::New;  // a file system without hard links
        } else {
            // errno now comes from renameat2, not from link.
            result = errno == EEXIST ? Created::Existing : Created::Failed;
            if (result == Created::Failed)
                Log::Error("Could not create {}: {}", file.string(), std::strerror(errno));
        }
    }
    ::unlink(temp.c_str());
    if (result == Created::New) SyncFolder(file.parent_path());
    return result;
}

bool PrivateFile::Replace(const std::filesystem::path& file, std::string_view bytes) {
    std::string temp = WriteTemporary(file, bytes);
    if (temp.empty()) return false;
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        Log::Error("Could not replace {}: {}", file.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool PrivateFile::EnsureFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    // Missing parents get the default permissions; only the last folder is made with 0700. An
    // error here is not checked, as mkdir then fails and reports it.
    if (folder.has_parent_path() && folder.parent_path() != folder)
        std::filesystem::create_directories(folder.parent_path(), ec);
    // EEXIST passes because another process may have just made the folder, but the name could also
    // be a plain file, hence the check that follows.
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        Log::Error("Could not create the folder {}: {}", folder.string(), std::strerror(errno));
        return false;
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Error("{} is not a folder", folder.string());
        return false;
    }
    return true;
}

void PrivateFile::SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool PrivateFile::SodiumReady() {
    static const bool ready = [] {
        // sodium_init returns 1 when it had already run, so only a negative result is a failure.
        // The outcome is remembered and a failure is not retried.
        if (::sodium_init() < 0) {
            Log::Error("libsodium could not start");
            return false;
        }
        return true;
    }();
    return ready;
}

}  // namespace zolt::engine
