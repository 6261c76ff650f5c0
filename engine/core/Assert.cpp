/*
 * Sends a failed check to one process-wide handler. fail() looks the handler up on each call, so
 * one set between two failures is used from the next failure on. With none set, the build flags
 * choose between aborting and logging. Both built-in handlers format the failure through
 * describe().
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "engine/core/Log.h"

namespace engine::assertion {

namespace {
Handler g_handler = nullptr;

std::string describe(const char* condition, const char* message, const char* file, int line) {
    return str("check failed: ", message, " (", condition, ") at ", file, ":", line);
}
}  // namespace

void abortHandler(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "[fatal] %s\n", describe(condition, message, file, line).c_str());
    // abort() need not flush open streams, so the line is pushed out first.
    std::fflush(stderr);
    std::abort();
}

void logOnceHandler(const char* condition, const char* message, const char* file, int line) {
    static LogOnce once;
    // The text holds file and line number, so the same message raised at two places is logged
    // twice.
    once.error(describe(condition, message, file, line));
}

bool abortsByDefault() {
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

Handler defaultHandler() { return abortsByDefault() ? abortHandler : logOnceHandler; }

void setHandler(Handler h) { g_handler = h; }
Handler handler() { return g_handler ? g_handler : defaultHandler(); }

void fail(const char* condition, const char* message, const char* file, int line) {
    handler()(condition, message, file, line);
}

}  // namespace engine::assertion
