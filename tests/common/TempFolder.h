#pragma once
// A fresh folder for one test (or one benchmark run), removed afterwards. Its name is unique, so
// tests running side by side never share one.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct TempFolder {
    std::filesystem::path path;  // empty when no folder could be made

    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ragfield-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string str() const { return path.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const std::filesystem::path& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Files in the folder whose name starts with `prefix`.
    int countStartingWith(const std::string& prefix) const {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(path))
            if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
        return n;
    }
};
