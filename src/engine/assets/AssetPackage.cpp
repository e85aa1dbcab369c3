/*
 * Mounts a package folder or zip into PhysFS under its own mount point, loads its manifest and
 * reads whole files from it. Open has to succeed before ReadFile answers anything, and Close
 * undoes the mounts. PhysFS is one library state for the whole process, so the packages share a
 * user count, and the last one to close shuts it down. A file the package lacks may still come
 * from an archive that the shared archive source names, mounted over the package during the read.
 */
#include "engine/assets/AssetPackage.h"

#include <fmt/format.h>
#include <physfs.h>

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Counts the packages that hold PhysFS open; each successful mount keeps one count until Close.
int g_physfsUsers = 0;
int g_mountCounter = 0;
AssetPackage::ArchiveSource g_archiveSource;

const char* PhysfsError() {
    return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
}

// Package files are named by the manifest; refuse anything that could climb out of the package.
bool SafeInnerPath(const std::string& file) {
    // Backslashes are refused because only '/' separates the parts checked below.
    if (file.empty() || file.front() == '/' || file.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // The <= lets the loop see an empty last part: "a/" has size 2, so start reaches 2, the part
    // is empty and the path is refused, as "a//b" is.
    while (start <= file.size()) {
        std::size_t end = file.find('/', start);
        if (end == std::string::npos) end = file.size();
        std::string part = file.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

AssetPackage::AssetPackage(std::string name) : name_(std::move(name)) {}

AssetPackage::~AssetPackage() {
    Close();
}

bool AssetPackage::Open(const std::string& path) {
    Close();
    if (g_physfsUsers == 0 && !PHYSFS_isInit()) {
        if (!PHYSFS_init(nullptr)) {
            Log::Warning("[assets] PhysFS failed to start: {}", PhysfsError());
            return false;
        }
        // An installed package links its fonts to the system's copies rather than carrying them.
        PHYSFS_permitSymbolicLinks(1);
    }
    ++g_physfsUsers;
    // The counter only grows, so a reopened package gets a fresh mount point, /pkg1 and then
    // /pkg2.
    mountPoint_ = fmt::format("/pkg{}", ++g_mountCounter);
    if (!PHYSFS_mount(path.c_str(), mountPoint_.c_str(), 1)) {
        Log::Warning("[assets] cannot open package '{}' at {}: {}", name_.c_str(), path.c_str(),
                     PhysfsError());
        // Close does nothing while open_ is false, so the count has to be given back here.
        --g_physfsUsers;
        if (g_physfsUsers == 0) PHYSFS_deinit();
        return false;
    }
    path_ = path;
    // This must come before the manifest is read: ReadFile refuses a closed package, and Close
    // would skip the unmount on the failure paths below.
    open_ = true;
    prefix_.clear();
    // The root is tried first, then the folder named after the package; the prefix that works
    // stays in use for later reads.
    auto manifestText = ReadFile("manifest.json");
    if (!manifestText) {
        prefix_ = name_ + "/";
        manifestText = ReadFile("manifest.json");
    }
    if (!manifestText) {
        Log::Warning("[assets] package '{}' at {} has no manifest.json", name_.c_str(), path.c_str());
        Close();
        return false;
    }
    std::string error;
    if (!manifest_.Parse(std::string(manifestText->begin(), manifestText->end()), error)) {
        Log::Warning("[assets] package '{}': {}", name_.c_str(), error.c_str());
        Close();
        return false;
    }
    for (const auto& warning : manifest_.Warnings())
        Log::Warning("[assets] package '{}': {}", name_.c_str(), warning.c_str());
    return true;
}

void AssetPackage::SetArchiveSource(ArchiveSource source) {
    g_archiveSource = std::move(source);
}

void AssetPackage::Close() {
    if (!open_) return;
    // PhysFS knows mounts by archive path, so both the overlays and the package are unmounted by
    // path, before a possible shutdown.
    for (const auto& overlay : overlays_) PHYSFS_unmount(overlay.c_str());
    overlays_.clear();
    PHYSFS_unmount(path_.c_str());
    open_ = false;
    manifest_ = AssetManifest{};
    path_.clear();
    if (--g_physfsUsers == 0) PHYSFS_deinit();
}

std::optional<std::vector<std::uint8_t>> AssetPackage::ReadFile(const std::string& file) const {
    if (!open_ || !SafeInnerPath(file)) return std::nullopt;
    const std::string full = mountPoint_ + "/" + prefix_ + file;
    PHYSFS_File* handle = PHYSFS_openRead(full.c_str());
    if (!handle && g_archiveSource) {
        const std::string archive = g_archiveSource(file);
        // An archive already mounted is not mounted twice; the open below is simply tried again.
        if (!archive.empty() && !overlays_.count(archive)) {
            // The archive goes where the package's own files start, without the trailing slash:
            // prefix "DefaultPackage/" on /pkg1 gives /pkg1/DefaultPackage, so the same full path
            // finds the file on the second try.
            const std::string at =
                prefix_.empty() ? mountPoint_ : mountPoint_ + "/" + prefix_.substr(0, prefix_.size() - 1);
            if (PHYSFS_mount(archive.c_str(), at.c_str(), 1))
                overlays_.insert(archive);
            else
                Log::Warning("[assets] cannot mount {} over '{}': {}", archive.c_str(), name_.c_str(),
                             PhysfsError());
        }
        handle = PHYSFS_openRead(full.c_str());
    }
    if (!handle) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    const PHYSFS_sint64 length = PHYSFS_fileLength(handle);
    if (length >= 0) {
        bytes.resize(static_cast<std::size_t>(length));
        if (length > 0 &&
            PHYSFS_readBytes(handle, bytes.data(), static_cast<PHYSFS_uint64>(length)) != length) {
            PHYSFS_close(handle);
            return std::nullopt;
        }
    } else {
        // Length unknown (should not happen for folders or zips): read in chunks.
        std::uint8_t chunk[16384];
        PHYSFS_sint64 got;
        while ((got = PHYSFS_readBytes(handle, chunk, sizeof chunk)) > 0)
            bytes.insert(bytes.end(), chunk, chunk + got);
    }
    PHYSFS_close(handle);
    return bytes;
}

std::string AssetPackage::FindBesideProgram(const std::string& name, const std::string& installed) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    std::vector<std::filesystem::path> dirs{exe.parent_path()};
    // With the program in /usr/games and "../share/games/drovak" this becomes
    // /usr/share/games/drovak.
    if (!installed.empty()) dirs.push_back((exe.parent_path() / installed).lexically_normal());
    for (const auto& dir : dirs) {
        if (std::filesystem::is_directory(dir / name, ec)) return (dir / name).string();
        if (std::filesystem::is_regular_file(dir / (name + ".zip"), ec))
            return (dir / (name + ".zip")).string();
    }
    return {};
}

}  // namespace Engine
