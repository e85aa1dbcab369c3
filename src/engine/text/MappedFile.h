#pragma once
// MappedFile: a whole file mapped read-only into memory. The CJK collection is some 20 MB; mapping it
// makes opening it cost a few page faults for the glyphs actually used instead of a full read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class MappedFile {
  public:
    // The mapped file, or null when it cannot be opened or is empty.
    static std::shared_ptr<const MappedFile> Open(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const std::uint8_t* Data() const { return data_; }
    std::size_t Size() const { return size_; }

  private:
    MappedFile() = default;
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace Engine
