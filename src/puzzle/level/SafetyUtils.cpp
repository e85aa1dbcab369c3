/*
 * Enciphers and deciphers level content with AES-128-CBC and carries the result as Base64. Encrypt
 * runs the cipher, swaps two bytes and encodes; Decrypt undoes these steps in reverse order, so a
 * change on one side needs its counterpart on the other. Both get their key from the password
 * through KeyBytes. Failure differs by direction: Decrypt throws LevelFileError, while Encrypt
 * logs to stderr and returns nothing.
 */
#include "puzzle/level/SafetyUtils.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

#include "config/BuildConfig.h"
#include "puzzle/level/LevelFileError.h"

namespace Tarnwick::Utility {
namespace {

// The key string as UTF-16 little-endian code units, no byte-order mark.
SafetyUtils::Bytes Utf16LeBytes(const std::string& text) {
    SafetyUtils::Bytes out;
    std::size_t i = 0;
    auto push = [&out](unsigned unit) {
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    };
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // A byte that can start no UTF-8 sequence becomes U+FFFD and uses up one byte, so the loop
        // always moves on.
        unsigned code = 0xFFFD;
        std::size_t length = 1;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07;
        }
        if (length > 1) {
            // A sequence cut off by the end of the text becomes a single U+FFFD, and length
            // shrinks to what is left so that i lands exactly on the end.
            if (i + length > text.size()) {
                code = 0xFFFD, length = text.size() - i;
            } else {
                // Each following byte adds its low six bits: C3 A9 gives 3 shifted by 6, plus 29
                // hex, which is E9.
                for (std::size_t k = 1; k < length; ++k)
                    code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            }
        }
        i += length;
        // Above FFFF a character needs a surrogate pair: 1F600 less 10000 is F600, whose upper
        // bits give D83D and lower ten bits DE00. Such a character takes four bytes of the key,
        // not two.
        if (code >= 0x10000) {
            code -= 0x10000;
            push(0xD800 | (code >> 10));
            push(0xDC00 | (code & 0x3FF));
        } else {
            push(code);
        }
    }
    return out;
}

SafetyUtils::Bytes KeyBytes(const std::string& password) {
    SafetyUtils::Bytes key = Utf16LeBytes(password);
    // The cipher reads 16 bytes from this pointer without knowing the vector's size, so another
    // length has to be stopped here.
    if (key.size() != 16)
        throw LevelFileError("level cipher key must be 8 characters (16 bytes as UTF-16), got " +
                             std::to_string(key.size()) + " bytes");
    return key;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

SafetyUtils::Bytes RunCipher(const SafetyUtils::Bytes& input, const std::string& password, bool encrypt) {
    const SafetyUtils::Bytes key = KeyBytes(password);
    // The unique_ptr frees the context on every way out, the throws below included.
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw LevelFileError("cannot create cipher context");
    // The same 16 bytes serve as key and as initialisation vector, in both directions; existing
    // files decode only while that holds.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), key.data(),
                          encrypt ? 1 : 0) != 1)
        throw LevelFileError("cannot start AES-128-CBC");
    // Padding adds at most one block of 16 bytes, so the output always fits.
    SafetyUtils::Bytes output(input.size() + 32);
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1)
        throw LevelFileError("cipher text is damaged");
    // Enciphering writes the padded last block here, and deciphering checks that padding, which is
    // where a wrong key usually shows.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1)
        throw LevelFileError("cipher text is damaged (bad padding)");
    // Enciphering 20 bytes gives 16 from the update and 16 from the final call, so 52 bytes of
    // room shrink to 32.
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

// FromBase64 uses only the sign of the result. '=' gives -1, which refuses padding in the middle
// of the text.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

const std::string& SafetyUtils::SecretKey() {
    // Read from the configuration on the first call and kept, so later changes there have no
    // effect.
    static const std::string key = Drovak::BuildConfig::GetString("levelCipherKey");
    return key;
}

std::string SafetyUtils::Encrypt(const std::string& input, const std::string& password) {
    const Bytes cipher = Encrypt(Bytes(input.begin(), input.end()), password);
    return cipher.empty() ? std::string() : ToBase64(cipher);
}

std::string SafetyUtils::Decrypt(const std::string& content, const std::string& password) {
    const Bytes plain = Decrypt(FromBase64(content), password);
    return std::string(plain.begin(), plain.end());
}

SafetyUtils::Bytes SafetyUtils::Encrypt(const Bytes& plain, const std::string& password) {
    try {
        Bytes cipher = RunCipher(plain, password, true);
        Swap(cipher);
        return cipher;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "SafetyUtils: %s\n", error.what());
        return {};
    }
}

SafetyUtils::Bytes SafetyUtils::Decrypt(const Bytes& cipher, const std::string& password) {
    // Padded CBC output is at least one block and always whole blocks, so any other size means
    // damage.
    if (cipher.empty() || cipher.size() % 16 != 0)
        throw LevelFileError("cipher text is damaged (" + std::to_string(cipher.size()) +
                             " bytes, not a whole number of 16-byte blocks)");
    // Swap works in place and the input is const, hence the copy.
    Bytes exchanged = cipher;
    Swap(exchanged);
    return RunCipher(exchanged, password, false);
}

void SafetyUtils::Swap(Bytes& bytes) {
    if (bytes.size() < 2) return;
    // With 16 bytes this exchanges positions 0 and 14. Doing it twice restores the input, so one
    // function serves both directions.
    std::swap(bytes[0], bytes[bytes.size() - 2]);
}

std::string SafetyUtils::ToBase64(const Bytes& bytes) {
    // 20 bytes need 4 * 7 = 28 characters. EVP_EncodeBlock also writes a zero after them, which
    // falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

SafetyUtils::Bytes SafetyUtils::FromBase64(const std::string& text) {
    // Spaces and line breaks are dropped first, so a wrapped file or a final newline does not
    // upset the length test.
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
    if (compact.size() % 4 != 0) throw LevelFileError("not Base64 text (length is not a multiple of 4)");
    // Counts at most two '=' at the end; a third is refused by the character check that follows.
    std::size_t padding = 0;
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
    for (std::size_t i = 0; i + padding < compact.size(); ++i)
        if (Base64Value(compact[i]) < 0) throw LevelFileError("not Base64 text (unexpected character)");
    Bytes bytes(compact.size() / 4 * 3);
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                        static_cast<int>(compact.size()));
    if (written < 0) throw LevelFileError("not Base64 text");
    // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" reports 3, and taking off 2
    // leaves the one real byte.
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

}  // namespace Tarnwick::Utility
