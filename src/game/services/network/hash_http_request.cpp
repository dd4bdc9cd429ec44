/*
 * Derives four check digits from a random key and the MD5 digest of the joined texts, so that a
 * token can be checked by rebuilding it from its own first twelve digits.
 */
#include "game/services/network/hash_http_request.h"

#include "engine/prelude.h"
#include "engine/system/crypto.h"

namespace Orv::Network {
namespace {

constexpr size_t kKeyDigits = 12;
constexpr size_t kCheckDigits = 4;

std::string Signed(std::string_view key, const HashHttpRequest::Texts& texts) {
  const std::string digest = crypto::ToHex(crypto::Md5(Join(texts, "")));
  const std::string check = crypto::ToHex(crypto::Md5(digest + std::string(key)));
  return std::string(key) + ToUpper(check.substr(0, kCheckDigits));
}

}  // namespace

std::string HashHttpRequest::Token(const Texts& texts) {
  std::string key;
  while (key.size() < kKeyDigits) key += ToString(Random::Range(0, 256), "X2");
  return Signed(key, texts);
}

bool HashHttpRequest::Matches(std::string_view token, const Texts& texts) {
  // A token shorter than sixteen digits never matches, since the rebuilt one is four digits longer
  // than its key.
  return token == Signed(token.substr(0, kKeyDigits), texts);
}

}  // namespace Orv::Network
