/*
 * Maps a file read-only and ties the mapping's lifetime to a shared pointer, so the bytes stay
 * readable until the last holder lets go.
 */
#include "engine/text/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    // A zero-length mapping is an error in mmap, so empty files stop here.
    if (::fstat(fd, &info) != 0 || info.st_size <= 0) {
        ::close(fd);
        return nullptr;
    }
    // The mapping outlives the descriptor, which can be closed at once.
    void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (data == MAP_FAILED) return nullptr;
    std::shared_ptr<MappedFile> file(new MappedFile());
    file->data_ = static_cast<const std::uint8_t*>(data);
    file->size_ = static_cast<std::size_t>(info.st_size);
    return file;
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

}  // namespace Engine
