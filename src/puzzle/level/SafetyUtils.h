#pragma once
// SafetyUtils: the level files' cipher. AES-128-CBC with PKCS7 padding; key and IV are both the key
// string's UTF-16LE bytes; bytes 0 and length-2 of the cipher text are exchanged; the file is Base64.
// The key is a build setting ("levelCipherKey" in drovak.json) so the producer and the game agree.
#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick::Utility {

class SafetyUtils {
  public:
    using Bytes = std::vector<std::uint8_t>;

    // The configured level key, read once.
    static const std::string& SecretKey();

    // Text to file content; logs and returns "" on failure (a key of the wrong size).
    static std::string Encrypt(const std::string& input, const std::string& password);
    // File content to text; throws LevelFileError on bad Base64, bad cipher text or padding.
    static std::string Decrypt(const std::string& content, const std::string& password);

    // The byte-level steps (cipher plus exchange). Encrypt logs and returns {} on failure; Decrypt throws.
    static Bytes Encrypt(const Bytes& plain, const std::string& password);
    static Bytes Decrypt(const Bytes& cipher, const std::string& password);

    // Exchanges byte 0 with byte length-2 (nothing for fewer than two bytes).
    static void Swap(Bytes& bytes);

    static std::string ToBase64(const Bytes& bytes);
    // Standard alphabet with padding; whitespace is ignored; anything else malformed throws LevelFileError.
    static Bytes FromBase64(const std::string& text);
};

}  // namespace Tarnwick::Utility
