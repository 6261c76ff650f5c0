/*
 * Turns the command-line words into an Options value, or into an error message for the first word
 * that fails. parseOptions walks the list once, left to right, and leans on the small parsers
 * above it for numbers and sizes. The result is built in a local and handed out only on success,
 * so a caller gets no half-read settings.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace app {

namespace {
// Accepts plain digits only: from_chars skips no blanks and takes no leading '+', and a value too
// big for T fails. `out` may change even on failure: "12x" stores 12 and returns false.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
// A window smaller than this cannot show the battle screen; a larger one no GPU takes.
constexpr int kMinSide = 160, kMaxSide = 8192;

// Splits at the first 'x', so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// "720x2" is not a whole number. `w` and `h` are written only once both sides pass.
bool parseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    int pw = 0, ph = 0;
    if (!parseNumber(s.substr(0, x), pw) || !parseNumber(s.substr(x + 1), ph)) return false;
    if (pw < kMinSide || ph < kMinSide || pw > kMaxSide || ph > kMaxSide) return false;
    w = pw;
    h = ph;
    return true;
}
}  // namespace

// usage() spells these names out by hand, so a change here needs one there too.
const std::vector<std::string>& startScenes() {
    static const std::vector<std::string> names{"Loading", "Home", "Battle", "KeyboardTest"};
    return names;
}

const char* usage() {
    return "usage: ragfield [options]\n"
           "  --headless          run without a window or sound device\n"
           "  --frames N          stop after N frames (a script still runs to its end)\n"
           "  --seed N            seed of the random source (default 1)\n"
           "  --script FILE       play the game from a script of taps, clicks and waits\n"
           "  --screenshot FILE   render offscreen and save the last frame as a PNG\n"
           "  --data-dir DIR      folder of the saved settings (default: the user's data folder)\n"
           "  --scene NAME        start on a scene: Loading, Home, Battle or KeyboardTest\n"
           "  --ads MODE          fill (every ad load fills), nofill (every load fails) or off (no ads)\n"
           "  --size WxH          window or picture size in pixels (default 1280x720)\n"
           "  --debug-keys        enable the debugging keys\n"
           "  --verbose           print debug log lines on standard error\n"
           "  --hits              print a hit line for every damage dealt to a living target\n"
           "  --help              print this help\n";
}

// `args` must come without the program name, since index 0 is already read as an option. A
// repeated option keeps its last value, and --help does not stop the checking of later words.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index, so the value is not read again as an option: for
        // {"--frames", "60"} it goes from 0 to 1 and the loop resumes at 2. The next word is taken
        // whatever it looks like, even with leading dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--debug-keys") o.debugKeys = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--hits") o.hits = true;
        else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // Negative counts are refused because -1 in Options means no limit; 0 is allowed.
            if (!parseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.seed)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return std::nullopt;
            }
            // Tells an explicit "--seed 1" from the default, which is also 1.
            o.seedGiven = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--ads") {
            if (!value(v)) return std::nullopt;
            // Checked here because adsModeFrom in the runner quietly treats an unknown word as the
            // settings' choice.
            if (v != "fill" && v != "nofill" && v != "off") {
                error = "--ads needs fill, nofill or off, not '" + v + "'";
                return std::nullopt;
            }
            o.ads = v;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, each from " + std::to_string(kMinSide) + " to " +
                        std::to_string(kMaxSide) + ", not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
            const auto& names = startScenes();
            if (std::find(names.begin(), names.end(), o.scene) == names.end()) {
                error = "no scene named '" + o.scene + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
