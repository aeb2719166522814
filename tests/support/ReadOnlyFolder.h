// A folder that takes no writes while the object lives, for the calling thread: its mode becomes
// 0555, and a thread running as root (which writes past modes) also drops, for that while, the
// capabilities that let it (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER), so the file
// system answers it as it answers a player's app on a read-only data folder. Other threads keep
// theirs. Everything is given back on destruction.
#pragma once

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace zolt::test {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
        struct stat st {};
        if (::stat(folder_.c_str(), &st) == 0) mode_ = st.st_mode & 07777;
        ::chmod(folder_.c_str(), 0555);
        if (::geteuid() != 0) return;
        if (!Capabilities(false, saved_)) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        const unsigned dropped =
            (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        lowered[0].effective &= ~dropped;
        lowered_ = Capabilities(true, lowered);
    }
    ~ReadOnlyFolder() {
        if (lowered_) Capabilities(true, saved_);
        ::chmod(folder_.c_str(), mode_);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static bool Capabilities(bool set, __user_cap_data_struct (&data)[2]) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
    }

    std::filesystem::path folder_;
    mode_t mode_ = 0700;
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

}  // namespace zolt::test
