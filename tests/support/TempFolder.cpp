/*
 * Makes a uniquely named folder, reads and writes whole files as raw bytes, and deletes the folder
 * with its contents at the end.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <vector>

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ragfield-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable buffer ending in a null.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data())) path = buf.data();
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

std::string TempFolder::read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void TempFolder::write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

int TempFolder::countStartingWith(const std::string& prefix) const {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(path))
        if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
}
