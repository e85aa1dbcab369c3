/*
 * Ties a uniquely named directory to the lifetime of one object: the constructor creates it and
 * the destructor deletes the whole tree. Write and Read use binary mode, so bytes pass through
 * unchanged.
 */
#pragma once
// IoTestFolder: a fresh temporary folder per test, removed afterwards, with small helpers to write
// files into it.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace EngineTests {

class IoTestFolder {
  public:
    IoTestFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("drovak-io-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~IoTestFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same directory a second time, under the other owner.
    IoTestFolder(const IoTestFolder&) = delete;
    IoTestFolder& operator=(const IoTestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::string& relative, const std::string& content) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::filesystem::path path_;
};

}  // namespace EngineTests
