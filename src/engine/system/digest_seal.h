#pragma once

#include <optional>
#include <string>
#include <string_view>

// A digest kept inside a saved file, in the file's own format, so that a bit flipped on the disk
// is found even where the rest still reads, and other tools read the file as before. A file saved
// before the digests has none, and is taken as it is; its next save gains one.
namespace engine::seal {

// What a sealed file holds without its digest, or why it is damaged.
struct Opened {
  std::string bytes;
  std::optional<std::string> damage;
  // Whether the file ends in a digest at all, matching or not.
  bool sealed = false;
};

// The damage of a file that reads, but whose digest does not match what it holds.
inline constexpr std::string_view kDigestMismatch = "its digest does not match";

// While one stands on a thread, digests are not checked there. The last copy of a file that still
// reads is better kept than lost: one with a flipped bit and no good previous version, or one that
// a build from before the digests wrote over, keeping the old digest.
class DigestsIgnored {
 public:
  DigestsIgnored();
  ~DigestsIgnored();
  DigestsIgnored(const DigestsIgnored&) = delete;
  DigestsIgnored& operator=(const DigestsIgnored&) = delete;
};

// A JSON object with one more, last member, "#digest": the digest of the object without it.
std::string SealJson(std::string_view object);
Opened OpenJson(std::string_view text);
// The same object with its digest made anew, whether the old one matched or not.
std::string ResealJson(std::string_view text);

// A protocol buffer message with one more, last field of that number: the digest of the message
// before it, which a reader that does not know the field skips.
std::string SealMessage(std::string_view message, int field);
Opened OpenMessage(std::string_view bytes, int field);
std::string ResealMessage(std::string_view bytes, int field);

}  // namespace engine::seal
