#pragma once
// Runs the built game headless with a play script, the way a scripted session is checked from
// outside: its exit status, its event lines (standard output) and its log (standard error).
//
// Suites run side by side in separate processes, so the script and the captured log go to files
// made unique by mkstemp; the preference folder is the caller's own.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testutil {

// The lines that begin with `prefix`, in order.
inline std::vector<std::string> startingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> v;
    for (auto& l : lines)
        if (l.rfind(prefix, 0) == 0) v.push_back(l);
    return v;
}

struct GameRun {
    int status = -1;  // exit status; -1 when the game did not exit by itself
    std::string out;  // the event lines
    std::string err;  // the log lines

    std::vector<std::string> lines() const {
        std::vector<std::string> v;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    }
    std::vector<std::string> linesStartingWith(const std::string& prefix) const {
        return startingWith(lines(), prefix);
    }
    bool printed(const std::string& line) const {
        for (auto& l : lines())
            if (l == line) return true;
        return false;
    }
};

namespace detail {

// A new empty file in the temporary folder, named after `stem`; removed when this goes.
class TempFile {
public:
    explicit TempFile(const std::string& stem) {
        const char* dir = std::getenv("TMPDIR");
        std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/ragfield-" + stem + "-XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        int fd = mkstemp(buf.data());
        if (fd >= 0) {
            close(fd);
            path_ = buf.data();
        }
    }
    ~TempFile() {
        if (!path_.empty()) std::remove(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace detail

// Runs `ragfield ARGS` (ARGS as the shell reads them), keeping its status, output and log.
inline GameRun runRagfield(const std::string& args) {
    GameRun run;
    detail::TempFile errFile("stderr");
    if (errFile.path().empty()) {
        run.err = "no temporary file could be made";
        return run;
    }
    std::string cmd = std::string("'") + RAGFIELD_BINARY + "' " + args + " 2>'" + errFile.path() + "'";
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) run.out.append(buf, n);
        int raw = pclose(p);
        run.status = (raw != -1 && WIFEXITED(raw)) ? WEXITSTATUS(raw) : -1;
    }
    run.err = detail::slurp(errFile.path());
    return run;
}

// The lines that take a run from the start-up screen to the battle: the home menu comes at 4 s, Play
// opens the loading bar, which is full within twice its 2 s.
inline constexpr const char* kToBattle =
    "wait 4.2\n"
    "click BtnPlay\n"
    "wait 4.1\n";

// Runs `ragfield --headless --ads ADS --data-dir DIR --script SCRIPT [ARGS]` with `script` as the play
// script; an empty `ads` leaves the mode to the settings file; `args` are added as they stand (the
// caller quotes them).
inline GameRun runGame(const std::string& dataDir, const std::string& script, const std::string& args = "",
                       const std::string& ads = "off") {
    detail::TempFile scriptFile("script");
    if (scriptFile.path().empty()) {
        GameRun run;
        run.err = "no temporary file could be made";
        return run;
    }
    std::ofstream(scriptFile.path(), std::ios::binary) << script;
    return runRagfield(std::string("--headless") + (ads.empty() ? "" : " --ads " + ads) + " --data-dir '" + dataDir +
                       "' --script '" + scriptFile.path() + "' " + args);
}

}  // namespace testutil
