#pragma once
// BinaryAsset: raw bytes of a package file (a sound effect, a font); the audio and text subsystems
// decode them into their own types.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct BinaryAsset {
    std::string name;
    std::string kind;  // the manifest kind ("audio", "font" ...)
    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine
