/*
 * Ends a JSON object or a protocol buffer message in a SHA-256 digest of the bytes before sealing,
 * and takes it off again. Opening has to rebuild exactly those bytes to hash them, so a tool that
 * reformats a sealed file breaks the match. Input without a seal at its end comes back as it is,
 * with `sealed` false. Resealing is opening with the check off for this thread, then sealing.
 */
#include "engine/system/digest_seal.h"

#include "engine/system/crypto.h"

namespace engine::seal {
namespace {

constexpr std::string_view kJsonKey = R"("#digest":")";
constexpr size_t kHexDigits = 64;
constexpr size_t kDigestBytes = 32;
// A count and not a flag, so that a reseal inside an outer DigestsIgnored does not switch the
// check back on when it ends.
thread_local int ignoring = 0;

std::string HexDigest(std::string_view bytes) { return crypto::ToHex(crypto::Sha256(bytes)); }

// The field's key, for a length-delimited value, and the length of a digest.
std::string DigestFieldHead(int field) {
  std::string head;
  // Seven bits a byte, lowest first, with the high bit set on all but the last: field 15 gives
  // 0x7A, field 16 gives 130 and so 0x82 0x01.
  for (unsigned key = (static_cast<unsigned>(field) << 3) | 2;; key >>= 7) {
    if (key < 0x80) {
      head += static_cast<char>(key);
      break;
    }
    head += static_cast<char>((key & 0x7F) | 0x80);
  }
  return head + static_cast<char>(kDigestBytes);
}

}  // namespace

DigestsIgnored::DigestsIgnored() { ++ignoring; }
DigestsIgnored::~DigestsIgnored() { --ignoring; }

std::string SealJson(std::string_view object) {
  if (object.size() < 2 || object.front() != '{' || object.back() != '}')
    return std::string(object);
  std::string sealed(object.substr(0, object.size() - 1));
  // "{}" has no member to part from, so it gets no comma; OpenJson tells the two cases apart by
  // this character.
  if (object.size() > 2) sealed += ',';
  return sealed + std::string(kJsonKey) + HexDigest(object) + "\"}";
}

Opened OpenJson(std::string_view text) {
  const size_t sealSize = kJsonKey.size() + kHexDigits + 2;
  if (text.size() < sealSize + 1 || !text.ends_with("\"}")) return {std::string(text)};
  const size_t seal = text.size() - sealSize;
  if (text.substr(seal, kJsonKey.size()) != kJsonKey) return {std::string(text)};
  const char before = text[seal - 1];
  if (before != ',' && before != '{') return {std::string(text)};
  std::string object = std::string(text.substr(0, seal - 1)) + (before == '{' ? "{}" : "}");
  // A mismatch hands back the whole text, seal included, so the caller still has what was read.
  if (ignoring == 0 && text.substr(seal + kJsonKey.size(), kHexDigits) != HexDigest(object)) {
    return {std::string(text), std::string(kDigestMismatch), true};
  }
  return {std::move(object), std::nullopt, true};
}

std::string ResealJson(std::string_view text) {
  const DigestsIgnored ignored;
  return SealJson(OpenJson(text).bytes);
}

std::string SealMessage(std::string_view message, int field) {
  return std::string(message) + DigestFieldHead(field) + crypto::Sha256(message);
}

Opened OpenMessage(std::string_view bytes, int field) {
  const std::string head = DigestFieldHead(field);
  const size_t sealSize = head.size() + kDigestBytes;
  // The length is tested first, as the subtraction would wrap on shorter input.
  if (bytes.size() < sealSize || bytes.substr(bytes.size() - sealSize, head.size()) != head) {
    return {std::string(bytes)};
  }
  const std::string_view message = bytes.substr(0, bytes.size() - sealSize);
  if (ignoring == 0 && bytes.substr(bytes.size() - kDigestBytes) != crypto::Sha256(message)) {
    return {std::string(bytes), std::string(kDigestMismatch), true};
  }
  return {std::string(message), std::nullopt, true};
}

std::string ResealMessage(std::string_view bytes, int field) {
  const DigestsIgnored ignored;
  return SealMessage(OpenMessage(bytes, field).bytes, field);
}

}  // namespace engine::seal
