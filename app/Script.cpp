#include "app/Script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace app {

namespace {

using Kind = ScriptCommand::Kind;
// More wheel steps than this in one line is a typing slip, not a zoom.
constexpr float kMaxScrollSteps = 1000;
// A wait or drag longer than a day would never end in a run anyone watches.
constexpr float kMaxSeconds = 86400;
// Points past this (world units or pixels) overflow once placed on screen at a close zoom.
constexpr float kMaxCoordinate = 1e6f;

std::string_view trim(std::string_view s) {
    const char* ws = " \t\r\f\v";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t b = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > b) out.push_back(s.substr(b, i - b));
    }
    return out;
}

bool number(std::string_view s, float& out) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool coordinate(std::string_view s, float& out) { return number(s, out) && std::fabs(out) <= kMaxCoordinate; }

bool seconds(std::string_view s, float& out) { return number(s, out) && out >= 0 && out <= kMaxSeconds; }

// One line without its comment; false with a message when it is bad.
bool parseLine(std::string_view line, ScriptCommand& cmd, std::string& message) {
    auto w = words(line);
    std::string_view name = w[0];
    auto rest = [&] { return trim(line.substr(name.size())); };  // the line starts with its name
    auto point = [&](Kind kind) {
        cmd.kind = kind;
        if (w.size() != 3 || !coordinate(w[1], cmd.point.x) || !coordinate(w[2], cmd.point.y)) {
            message = std::string(name) + " needs two numbers from -1e6 to 1e6: " + std::string(name) + " X Y";
            return false;
        }
        return true;
    };
    if (name == "wait") {
        cmd.kind = Kind::Wait;
        if (w.size() != 2 || !seconds(w[1], cmd.seconds)) {
            message = "wait needs a number of seconds from 0 to 86400 (a day): wait S";
            return false;
        }
        return true;
    }
    if (name == "tap") return point(Kind::Tap);
    if (name == "press") return point(Kind::Press);
    if (name == "release") return point(Kind::Release);
    if (name == "tap-screen") return point(Kind::TapScreen);
    if (name == "click" || name == "screenshot") {
        cmd.kind = name == "click" ? Kind::Click : Kind::Screenshot;
        cmd.text = std::string(rest());
        if (cmd.text.empty()) {
            message = name == "click" ? "click needs the name of a button's object: click NAME"
                                      : "screenshot needs a file name: screenshot FILE";
            return false;
        }
        return true;
    }
    if (name == "scroll") {
        cmd.kind = Kind::Scroll;
        float n = 0;
        if (w.size() != 2 || !number(w[1], n) || n != std::trunc(n) || n == 0 || std::fabs(n) > kMaxScrollSteps) {
            message = "scroll needs a whole number of wheel steps, not 0 (up positive): scroll N";
            return false;
        }
        cmd.steps = static_cast<int>(n);
        return true;
    }
    if (name == "drag-screen") {
        cmd.kind = Kind::DragScreen;
        if (w.size() != 6 || !coordinate(w[1], cmd.point.x) || !coordinate(w[2], cmd.point.y) ||
            !coordinate(w[3], cmd.endPoint.x) || !coordinate(w[4], cmd.endPoint.y) || !seconds(w[5], cmd.seconds)) {
            message =
                "drag-screen needs four pixel numbers from -1e6 to 1e6 and seconds from 0 to 86400: "
                "drag-screen X1 Y1 X2 Y2 S";
            return false;
        }
        return true;
    }
    if (name == "key") {
        cmd.kind = Kind::Key;
        if (w.size() != 2) {
            message = "key needs one key name: key NAME";
            return false;
        }
        auto key = engine::keyFromName(w[1]);
        if (!key) {
            message = "unknown key '" + echo(w[1]) + "'";
            return false;
        }
        cmd.key = *key;
        return true;
    }
    message = "unknown command '" + echo(name) + "'";
    return false;
}

// The first control byte of a line (tabs are blanks), or -1.
int controlByte(std::string_view line) {
    for (unsigned char c : line)
        if ((c < 0x20 && c != '\t') || c == 0x7F) return c;
    return -1;
}

std::string controlMessage(int c) {
    if (c == 0) return "the line holds a NUL byte";
    char buf[64];
    std::snprintf(buf, sizeof buf, "the line holds the control byte 0x%02X", c);
    return buf;
}

}  // namespace

std::string echo(std::string_view s) {
    size_t chars = 0;
    int owed = 0;  // continuation bytes the last lead byte announced
    for (size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        // A UTF-8 continuation byte belongs to the character before it, as many as its lead byte
        // announced; one that follows no lead is a character of its own.
        if ((c & 0xC0) == 0x80 && owed > 0) {
            --owed;
            continue;
        }
        owed = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (chars++ == kMaxEcho) return std::string(s.substr(0, i)) + "...";
    }
    return std::string(s);
}

std::string errorLine(std::string_view script, int line, std::string_view message) {
    std::string out = "ragfield: " + std::string(script) + ":";
    if (line > 0) out += std::to_string(line) + ":";
    return out + " " + std::string(message);
}

bool parseScript(std::string_view text, std::vector<ScriptCommand>& out, ScriptError& error) {
    std::vector<ScriptCommand> commands;
    int lineNo = 0;
    size_t pos = 0;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // A carriage return ends a line written on another system; anything else is a fault.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (int c = controlByte(line); c >= 0) {
            error = {lineNo, controlMessage(c)};
            return false;
        }
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        std::string message;
        if (!parseLine(line, cmd, message)) {
            error = {lineNo, message};
            return false;
        }
        commands.push_back(std::move(cmd));
    }
    out = std::move(commands);
    return true;
}

bool loadScript(const std::string& path, std::vector<ScriptCommand>& out, ScriptError& error) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec) {
        error = {0, "cannot read the script: " + ec.message()};
        return false;
    }
    if (std::filesystem::is_directory(status)) {
        error = {0, "cannot read the script: it is a folder"};
        return false;
    }
    if (std::filesystem::is_regular_file(status)) {
        auto size = std::filesystem::file_size(path, ec);
        if (!ec && size > kMaxScriptBytes) {
            error = {0, "the script is larger than 16 MB: refused"};
            return false;
        }
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = {0, "cannot read the script: " + std::string(std::strerror(errno))};
        return false;
    }
    // Read in pieces, so that a pipe or a device cannot grow it past the limit either.
    std::string text;
    char buf[1 << 16];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxScriptBytes) {
            error = {0, "the script is larger than 16 MB: refused"};
            return false;
        }
        if (!in) break;
    }
    if (in.bad()) {
        error = {0, "cannot read the script"};
        return false;
    }
    return parseScript(text, out, error);
}

}  // namespace app
