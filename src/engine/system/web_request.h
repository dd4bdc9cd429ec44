#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct WebResponse {
  // 0 when no answer came; 200 for a file that was read.
  int status = 0;
  std::string body;
  // Says why the transfer failed, or names a status of 400 or above.
  std::string error;

  bool ok() const { return error.empty(); }
};

// A request under way, to an http, https or file address:
//
//   const WebRequest request = WebRequest::Get(address);
//   co_await request;
//   if (request.response().ok()) ...
//
// It is never done in the frame that starts it; a file is always done in the next one. Dropping
// the last copy abandons it. Certificates are verified, and a redirect cannot lead to a file.
class WebRequest {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  static constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";

  struct Options {
    std::string url;
    std::string method = "GET";
    std::string body;
    // No such header is sent for an empty one.
    std::string contentType;
    std::string userAgent;
    float timeoutSeconds = 30.0f;
  };

  static WebRequest Start(Options options);
  static WebRequest Get(std::string url);
  static WebRequest PostForm(std::string url, const Pairs& fields);
  static WebRequest Put(std::string url, std::string body);

  // Blocks until the answer or the time-out. Safe from any thread.
  static WebResponse Fetch(const Options& options);

  static std::string FileAddress(const std::filesystem::path& path);
  // Whether it is a well-formed http or https address.
  static bool IsWebAddress(const std::string& url);
  // Percent-encodes all but letters, digits and "-._~".
  static std::string Escape(std::string_view text);

  bool done() const;
  // An error until the request is done.
  const WebResponse& response() const;

 private:
  class Transfer;

  explicit WebRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

  std::shared_ptr<Transfer> transfer_;
};

}  // namespace engine
