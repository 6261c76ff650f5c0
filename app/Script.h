#pragma once
// A play script: one command a line, `#` starts a comment, blank lines are skipped.
//   wait S            let S seconds of real time pass (game time stops under an interstitial)
//   tap X Y           press at a world point, 0.1 s of real time, release there
//   press X Y         press at a world point
//   release X Y       release at a world point
//   tap-screen X Y    tap at screen pixels (lower-left origin, y up)
//   click NAME        click the shown button whose object is named NAME
//   key NAME          press and release a key ("A", "Space", "Left", ...)
//   scroll N          turn the mouse wheel N steps at the pointer (up positive), one step a frame
//   drag-screen X1 Y1 X2 Y2 S
//                     press at screen pixels (X1, Y1), move to (X2, Y2) over S seconds, release
//   screenshot FILE   save the current frame as a PNG
// Points (world units or pixels) lie within -1e6 to 1e6, and a wait or drag lasts at most a day.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace app {

struct ScriptCommand {
    enum class Kind { Wait, Tap, Press, Release, TapScreen, Click, Key, Screenshot, Scroll, DragScreen };
    Kind kind = Kind::Wait;
    int line = 0;
    float seconds = 0;
    engine::Vec2 point;
    engine::Vec2 endPoint;  // drag-screen: where the drag ends
    int steps = 0;          // scroll: wheel steps, up positive
    std::string text;       // click: the object's name; screenshot: the file
    engine::Key key = engine::Key::None;
};

struct ScriptError {
    int line = 0;  // 0: the file itself
    std::string message;
};

// A script this large is refused unread.
inline constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;
// Error messages quote at most this many characters of a line.
inline constexpr size_t kMaxEcho = 80;

// `s` as an error message quotes it: at most kMaxEcho characters, cut ones marked with "...".
std::string echo(std::string_view s);

// The one form of a script's error on standard error: "ragfield: FILE:LINE: message" (no LINE for
// the file itself), for what the check finds and for what only playing finds.
std::string errorLine(std::string_view script, int line, std::string_view message);

// Checks every line; the first bad one gives the error and no commands. A UTF-8 byte-order mark
// at the start is skipped; a NUL or other control byte in a line is an error.
bool parseScript(std::string_view text, std::vector<ScriptCommand>& out, ScriptError& error);
bool loadScript(const std::string& path, std::vector<ScriptCommand>& out, ScriptError& error);

}  // namespace app
