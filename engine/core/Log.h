#pragma once
// Debug and error lines go to stderr; game events (one line each) go to stdout.
#include <functional>
#include <sstream>
#include <string>
#include <unordered_set>

namespace engine {

template <class... A>
std::string str(const A&... parts) {
    std::ostringstream s;
    (s << ... << parts);
    return s.str();
}

namespace log {
void debug(const std::string& line);
void error(const std::string& line);
// Silences debug lines (errors always print).
void setVerbose(bool verbose);
bool verbose();
}  // namespace log

// Logs each distinct error line once: for faults that would otherwise repeat every frame.
class LogOnce {
public:
    // True when the line was logged now (false: it was logged before).
    bool error(const std::string& line);

private:
    std::unordered_set<std::string> seen_;
};

// The stable event lines a scripted run is checked by ("scene Battle", "count 1 0", ...).
namespace events {
void emit(const std::string& line);
// A number as event lines write it: one decimal, and never "-0.0".
std::string oneDecimal(double v);
// Tests capture the lines instead of (or besides) printing them.
using Sink = std::function<void(const std::string&)>;
void setSink(Sink sink);
void setPrint(bool print);
}  // namespace events

}  // namespace engine
