#pragma once
// Contract checks for programmer errors (a dead handle dereferenced, a transform destroyed on its
// own, ...). Bad data and failed I/O are not misuse: those log an error and return a result.
//
//   if (!ENGINE_ASSERT(go, "no object")) return;
//
// A failed check goes to the handler: by default it aborts in Debug and sanitizer builds, and in
// Release logs the failing check once and lets the caller recover. Tests may replace it.
#include <string>

namespace engine::assertion {

using Handler = void (*)(const char* condition, const char* message, const char* file, int line);

// Prints the failed check and aborts.
void abortHandler(const char* condition, const char* message, const char* file, int line);
// Logs each failing check (by place) once, and returns.
void logOnceHandler(const char* condition, const char* message, const char* file, int line);
// What a build uses unless told otherwise.
Handler defaultHandler();
bool abortsByDefault();

// Null goes back to the default.
void setHandler(Handler handler);
Handler handler();

void fail(const char* condition, const char* message, const char* file, int line);

}  // namespace engine::assertion

// True when the condition holds; otherwise runs the handler and gives false.
#define ENGINE_ASSERT(condition, message) \
    (static_cast<bool>(condition) || (::engine::assertion::fail(#condition, message, __FILE__, __LINE__), false))
