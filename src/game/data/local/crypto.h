#pragma once

#include <string>
#include <string_view>

// The envelope of encrypted data objects: in Base64, the vector's length (32 bits, little-endian),
// the vector, and AES-256-CBC text under a key from PBKDF2-HMAC-SHA1. Failures throw.
class Crypto {
 public:
  static std::string EncryptStringAES(std::string_view plainText, std::string_view sharedSecret,
                                      std::string_view salt);
  static std::string DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret,
                                      std::string_view salt);
};
