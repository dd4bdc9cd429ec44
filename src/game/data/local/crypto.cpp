/*
 * Turns text into a Base64 envelope and back, with a key derived from the secret and salt at each
 * call. Encryption puts a random vector and its length before the encrypted text; decryption takes
 * them off through ReadByteArray and hands the rest to DecryptAes. Both directions must be given
 * the same secret and salt.
 */
#include "game/data/local/crypto.h"

#include <stdexcept>

#include "engine/system/crypto.h"

using namespace engine::crypto;

namespace {

constexpr int kKeyIterations = 1000;
// The vector's length, 16, as it opens every envelope.
constexpr std::string_view kVectorLength("\x10\0\0\0", 4);

// A derived key that is wiped however its scope ends.
struct Key {
  Key(std::string_view secret, std::string_view salt)
      : bytes(DeriveKey(secret, salt, kKeyIterations, kAesKeyBytes)) {}
  ~Key() { Wipe(bytes); }

  std::string bytes;
};

void RequireText(std::string_view text, const char* argument) {
  if (text.empty()) throw std::invalid_argument(std::string(argument) + " is empty");
}

// Takes the vector, with its length, off the front of the envelope.
std::string_view ReadByteArray(std::string_view& stream) {
  if (stream.size() < kVectorLength.size()) {
    throw std::runtime_error("Stream did not contain properly formatted byte array");
  }
  // The size test above keeps substr from throwing. A stream cut short gives a shorter vector: 10
  // bytes leave 6, which the next test refuses.
  const std::string_view vector = stream.substr(kVectorLength.size(), kAesBlockBytes);
  if (!stream.starts_with(kVectorLength) || vector.size() < kAesBlockBytes) {
    throw std::runtime_error("Did not read byte array properly");
  }
  // Drops 4 + 16 = 20 bytes, which leaves the encrypted text alone in the caller's view.
  stream.remove_prefix(kVectorLength.size() + vector.size());
  return vector;
}

}  // namespace

std::string Crypto::EncryptStringAES(std::string_view plainText, std::string_view sharedSecret,
                                     std::string_view salt) {
  RequireText(plainText, "plainText");
  RequireText(sharedSecret, "sharedSecret");
  const Key key(sharedSecret, salt);
  // A new vector for each call makes equal texts give different envelopes.
  const std::string vector = RandomBytes(kAesBlockBytes);
  return ToBase64(std::string(kVectorLength) + vector + EncryptAes(plainText, key.bytes, vector));
}

std::string Crypto::DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret,
                                     std::string_view salt) {
  RequireText(cipherText, "cipherText");
  RequireText(sharedSecret, "sharedSecret");
  const std::optional<std::string> envelope = FromBase64(cipherText);
  if (!envelope) throw std::runtime_error("The envelope is not Base64");

  // Both views point into envelope, which must stay alive and unchanged until DecryptAes returns.
  std::string_view stream = *envelope;
  const std::string_view vector = ReadByteArray(stream);
  // The temporary key lives until this statement ends, and is then wiped.
  std::optional<std::string> text = DecryptAes(stream, Key(sharedSecret, salt).bytes, vector);
  if (!text) throw std::runtime_error("The envelope is damaged, or was made on another device");
  return std::move(*text);
}
