/*
 * Gives a test its own directory on disk for as long as the object lives, with helpers to build
 * paths in it, read and write whole files as raw bytes, and count entries by name prefix.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh folder per test, removed afterwards.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ragfield-test-XXXXXX").string();
        // mkdtemp rewrites the trailing X's in place, so the pattern holds the real name only
        // after success. On failure the path stays empty, which the destructor checks before
        // removing anything.
        if (mkdtemp(pattern.data())) path = pattern;
        EXPECT_FALSE(path.empty());
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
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
