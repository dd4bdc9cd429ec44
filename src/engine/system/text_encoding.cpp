/*
 * Both directions run through one loop over iconv, which converts the text in pieces of up to 4096
 * bytes and throws unless the whole of it was converted.
 */
#include "engine/system/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "engine/core/format.h"

namespace engine {
namespace {

std::string Convert(std::string_view text, const std::string& from, const std::string& to) {
  iconv_t converter = iconv_open(to.c_str(), from.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error(Format("no conversion from {0} to {1}", from, to));
  }
  std::string result;
  char buffer[4096];
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  bool failed = false;
  // The last round, with no input, lets a stateful encoding close its shifts.
  for (bool flushing = false; !failed;) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    const size_t done = flushing ? iconv(converter, nullptr, nullptr, &out, &outLeft)
                                 : iconv(converter, &in, &inLeft, &out, &outLeft);
    result.append(buffer, out - buffer);
    // E2BIG only means that the buffer is full: what it holds was appended above, and the next
    // round goes on from where `in` now stands. Any other error, such as a character cut off at
    // the end of the text, fails the whole conversion, and the part already converted is dropped.
    if (done == static_cast<size_t>(-1) && errno != E2BIG) failed = true;
    if (done != static_cast<size_t>(-1) && flushing) break;
    if (inLeft == 0) flushing = true;
  }
  iconv_close(converter);
  if (failed)
    throw std::runtime_error(Format("the text cannot be converted from {0} to {1}", from, to));
  return result;
}

}  // namespace

std::string TextEncoding::FromUtf8(std::string_view text, std::string_view encoding) {
  return Convert(text, "UTF-8", std::string(encoding));
}

std::string TextEncoding::ToUtf8(std::string_view bytes, std::string_view encoding) {
  return Convert(bytes, std::string(encoding), "UTF-8");
}

}  // namespace engine
