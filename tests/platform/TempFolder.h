#pragma once
// A fresh folder under the system's temporary folder, removed again at the end of the test.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

struct TempFolder {
    std::filesystem::path path;
    explicit TempFolder(const std::string& tag) {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("drovak-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
