#pragma once

#include <optional>
#include <string>
#include <string_view>

// Ciphers, digests and encodings. Bytes travel in strings. Safe from any thread. A failure of the
// underlying library throws std::runtime_error.
namespace engine::crypto {

inline constexpr size_t kAesBlockBytes = 16;
inline constexpr size_t kAesKeyBytes = 32;
inline constexpr size_t kAes128KeyBytes = 16;

// From the system's secure source, whatever the run's seed.
std::string RandomBytes(size_t count);
// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view secret, std::string_view salt, int iterations,
                      size_t keyBytes);

// AES in CBC mode with PKCS #7 padding: AES-256 for a key of 32 bytes, AES-128 for one of 16.
// Throws for a key or vector of another size.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector);
// None for wrong sizes or bad padding, which is how a wrong key usually shows.
std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key,
                                      std::string_view vector);
// Overwrites key material.
void Wipe(std::string& secret);

// The raw digests; see ToHex.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
// The standard alphabet, padded, on one line. Decoding skips white space.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace engine::crypto
