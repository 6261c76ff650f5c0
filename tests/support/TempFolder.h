#pragma once
// A fresh folder for one test (or one benchmark run), removed afterwards. Its name is unique, so
// tests running side by side never share one. Part of test_support, which tests and benchmarks link.
#include <filesystem>
#include <string>

struct TempFolder {
    std::filesystem::path path;  // empty when no folder could be made

    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string str() const { return path.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    static std::string read(const std::filesystem::path& p);
    static void write(const std::filesystem::path& p, const std::string& bytes);
    // Files in the folder whose name starts with `prefix`.
    int countStartingWith(const std::string& prefix) const;
};
