// An empty folder of the caller's own, removed with whatever was written into it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

struct TemporaryFolder {
    std::filesystem::path path;  // empty when none could be made
    TemporaryFolder() {
        char pattern[] = "/tmp/quillmoor-folder-XXXXXX";
        if (mkdtemp(pattern) != nullptr) path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename());
        return names;
    }
};
