/*
 * Packs a whole buffer into gzip format with zlib in a single call, or copies it when no
 * compression is asked for; failures of zlib become exceptions.
 */
#include "game/data/util/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>

namespace {

// Adding 16 to the window's size asks for a gzip header and trailer.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;

}  // namespace

std::string Compression::CompressData(std::string_view data, CompressionLevel level) {
  if (level == CompressionLevel::None) return std::string(data);

  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("Cannot start compressing");
  }
  // deflateBound needs the initialized stream, as the bound covers the gzip wrapper too. With that
  // much room one deflate call with Z_FINISH can end the stream.
  std::string packed(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<const Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int status = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  // The stream's memory is released before the status is checked, so the throw below does not leak
  // it.
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("Cannot compress");
  return packed;
}
