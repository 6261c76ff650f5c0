#pragma once
// Files as a tester would spoil them: a FIFO where a file belongs, and a disk that fills up.
#include <sys/resource.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

// A FIFO at `path`. Code that blocks on it would hang the test: after a grace time the guard opens
// and closes the FIFO's ends until it is destroyed, so a blocked open or read returns (an end of
// file, a broken pipe) and the test fails on what it checks instead of hanging. `fired()` says it
// had to.
class FifoGuard {
public:
    explicit FifoGuard(std::filesystem::path path);
    ~FifoGuard();
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    bool made() const { return made_; }
    bool fired() const { return fired_; }

private:
    std::filesystem::path path_;
    bool made_ = false;
    std::atomic<bool> fired_{false};
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};

// While it lives, no file of the process may grow past `bytes` (as on a full disk: writes beyond it
// fail with EFBIG instead of raising SIGXFSZ).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};
