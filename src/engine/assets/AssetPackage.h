#pragma once
// AssetPackage: one mounted asset package ("DefaultPackage"), a baked folder or a zip of it, read
// through PhysFS. It owns the manifest and answers raw bytes of a file inside the package; turning
// bytes into sprites, texts or templates is AssetUtils' job.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetManifest.h"

namespace Engine {

class AssetPackage {
  public:
    explicit AssetPackage(std::string name = "DefaultPackage");
    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    // Mounts a package folder or zip and reads its manifest. A zip may hold the files at its root or
    // inside one folder named after the package. False, with a log line, when either step fails.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return open_; }

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    const AssetManifest& Manifest() const { return manifest_; }

    // Whole content of a package file ('/'-separated path); nothing when absent or unreadable.
    std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& file) const;

    // Where files the manifest names but the package lacks can come from: the source answers the
    // path of an archive holding the file (mounted over the package, then the read is retried) or ""
    // for none. The browser build fetches the CJK fonts this way when a text first needs them; the
    // desktop sets none.
    using ArchiveSource = std::function<std::string(const std::string& file)>;
    static void SetArchiveSource(ArchiveSource source);

    // The package next to the running program: <dir>/DefaultPackage, else <dir>/DefaultPackage.zip;
    // then the same in <dir>/<installed> (an installed program's data folder, relative to its own,
    // "../share/games/drovak"). Empty when none exists.
    static std::string FindBesideProgram(const std::string& name = "DefaultPackage",
                                         const std::string& installed = "");

  private:
    std::string name_;
    std::string path_;
    std::string mountPoint_;  // unique per package so several may be open at once (tests)
    std::string prefix_;      // "" or "<name>/" when a zip wraps its files in a folder
    AssetManifest manifest_;
    bool open_ = false;
    mutable std::set<std::string> overlays_;  // archives mounted over the package, by path
};

}  // namespace Engine
