/*
 * Wraps OpenSSL's random, key, cipher, digest and Base64 calls for bytes held in strings. A result
 * is given its room before the call and, where the library reports a shorter length, cut to it
 * afterwards. Failures of the library go through Require and throw, while text that cannot be
 * decrypted or decoded comes back as nullopt. Both directions of AES share RunAes.
 */
#include "engine/system/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <stdexcept>

#include "engine/core/strings.h"

namespace engine::crypto {

namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// The library counts in ints, and some results are longer than their input.
int Size(std::string_view bytes) {
  // The halved limit leaves room for Base64, which grows by a third, and for the extra cipher
  // block, so that the lengths of results fit an int too.
  if (bytes.size() > INT_MAX / 2) throw std::runtime_error("Too many bytes for the cipher library");
  return static_cast<int>(bytes.size());
}

void Require(bool succeeded, const std::string& what) {
  if (!succeeded) throw std::runtime_error("Could not " + what);
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  // Room for the longest digest; the call then reports the real size, 16 bytes for MD5 and 32 for
  // SHA-256.
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), &size, kind, nullptr) == 1,
          "compute a digest");
  digest.resize(size);
  return digest;
}

enum Direction { kDecrypt = 0, kEncrypt = 1 };

// Wrong sizes and a failed run both give nullopt, and the caller decides what that means:
// EncryptAes throws, DecryptAes hands it on. A context that cannot be set up throws in either
// direction.
std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view vector) {
  if ((key.size() != kAesKeyBytes && key.size() != kAes128KeyBytes) ||
      vector.size() != kAesBlockBytes) {
    return std::nullopt;
  }
  const EVP_CIPHER* cipher = key.size() == kAesKeyBytes ? EVP_aes_256_cbc() : EVP_aes_128_cbc();
  // Owned here, so that the early return and a throw free it too.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(vector),
                                       direction) == 1,
          "set up the cipher");

  // Padding adds 1 to 16 bytes, so one block more than the input is enough: 16 bytes encrypt to
  // 32.
  std::string output(input.size() + kAesBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  // The update writes whole blocks and the final call the rest behind them: 20 plain bytes give a
  // body of 16 and a tail of 16. When decrypting, the final call also checks the padding.
  if (EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) != 1 ||
      EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Out(bytes), Size(bytes)) == 1, "draw secure random bytes");
  return bytes;
}

std::string DeriveKey(std::string_view secret, std::string_view salt, int iterations,
                      size_t keyBytes) {
  std::string key(keyBytes, '\0');
  Require(PKCS5_PBKDF2_HMAC_SHA1(secret.data(), Size(secret), In(salt), Size(salt), iterations,
                                 Size(key), Out(key)) == 1,
          "derive a key");
  return key;
}

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector) {
  std::optional<std::string> cipher = RunAes(kEncrypt, plain, key, vector);
  Require(cipher.has_value(), "encrypt with this key and vector");
  return std::move(*cipher);
}

std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key,
                                      std::string_view vector) {
  return RunAes(kDecrypt, cipher, key, vector);
}

// A plain fill could be optimized away when the string is not read again; this call is not. The
// string keeps its length, and copies of it are not touched.
void Wipe(std::string& secret) { OPENSSL_cleanse(secret.data(), secret.size()); }

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string ToHex(std::string_view bytes) {
  std::string text;
  // A plain char may be negative from 0x80 on, so it goes through unsigned char to give two
  // digits.
  for (const char byte : bytes) text += ToString(static_cast<unsigned char>(byte), "x2");
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // One more for the terminator that the library adds.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  // The returned length leaves out the terminator: 4 bytes get a string of 9, cut to 8.
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  const std::string compact = Join(SplitAny(text, kWhitespace), "");
  const std::string digits = TrimEnd(compact, "=");
  const size_t padding = compact.size() - digits.size();
  // An equals sign before the end is still in `digits` and fails the alphabet search, so padding
  // can only be trailing.
  if (compact.size() % 4 != 0 || padding > 2 ||
      digits.find_first_not_of(kBase64Alphabet) != std::string::npos) {
    return std::nullopt;
  }
  std::string bytes(compact.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Out(bytes), In(compact), Size(compact)) < 0) return std::nullopt;
  // The library decodes padding as zero bytes and counts them: "TQ==" gives 3 bytes, of which 2
  // are dropped here.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine::crypto
