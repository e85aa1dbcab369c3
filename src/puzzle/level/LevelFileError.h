#pragma once
// LevelFileError: a level file that cannot be read (bad Base64, bad cipher text or padding, bad JSON,
// or a board that is not one). The message says which, for the caller's log line.
#include <stdexcept>
#include <string>

namespace Tarnwick::Utility {

class LevelFileError : public std::runtime_error {
  public:
    explicit LevelFileError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Tarnwick::Utility
