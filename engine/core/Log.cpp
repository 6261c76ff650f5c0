/*
 * Writes log lines and game events. An event can go to stdout, to a sink or to both, each
 * controlled by its own setter, so printing can be off while a sink still receives the lines.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
bool g_verbose = true;
bool g_print = true;
events::Sink g_sink;
}  // namespace

void log::debug(const std::string& line) {
    if (g_verbose) std::fprintf(stderr, "[debug] %s\n", line.c_str());
}
void log::error(const std::string& line) { std::fprintf(stderr, "[error] %s\n", line.c_str()); }
bool LogOnce::error(const std::string& line) {
    // insert reports whether the line is new; the set keeps each distinct line for the life of the
    // LogOnce.
    if (!seen_.insert(line).second) return false;
    log::error(line);
    return true;
}

void log::setVerbose(bool v) { g_verbose = v; }
bool log::verbose() { return g_verbose; }

std::string events::oneDecimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s(buf);
    // -0.04 rounds to "-0.0", which becomes "0.0" here.
    if (s == "-0.0") s = "0.0";
    return s;
}

void events::emit(const std::string& line) {
    if (g_print) {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (g_sink) g_sink(line);
}
void events::setSink(Sink sink) { g_sink = std::move(sink); }
void events::setPrint(bool p) { g_print = p; }

}  // namespace engine
