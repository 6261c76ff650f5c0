/*
 * Two scope guards that give a test awkward files, each undoing its work on destruction. The FIFO
 * guard's thread and destructor share one mutex, a condition variable and a stop flag.
 */
#include "support/BadFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

FifoGuard::FifoGuard(std::filesystem::path path) : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0644) == 0;
    if (!made_) return;
    // A broken pipe must fail a write, not end the test run.
    std::signal(SIGPIPE, SIG_IGN);
    thread_ = std::thread([this] {
        std::unique_lock<std::mutex> lock(mutex_);
        if (stop_.wait_for(lock, std::chrono::seconds(3), [this] { return stopping_; })) return;
        fired_ = true;
        // The lock is held except inside the waits, so the 20 ms pause below is what lets the
        // destructor set the flag.
        while (!stopping_) {
            // Both ends at once never blocks; it wakes whoever waits for the other end.
            int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) {
                char drain[4096];
                while (::read(fd, drain, sizeof drain) > 0) {}
                ::close(fd);
            }
            stop_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopping_; });
        }
    });
}

FifoGuard::~FifoGuard() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so the change cannot fall between the thread's check and its sleep.
        stopping_ = true;
    }
    stop_.notify_all();
    if (thread_.joinable()) thread_.join();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit drops; the hard limit stays, so the destructor can raise it back.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}
