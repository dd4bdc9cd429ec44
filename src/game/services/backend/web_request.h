#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// One HTTP or HTTPS exchange. Certificates and host names are always verified, redirects are not
// followed, and a status of 400 or above counts as a failure.
class WebRequest {
 public:
  static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

  struct Options {
    std::string method = "GET";
    std::string url;
    std::optional<std::string> body;
    std::string contentType;
    std::string userAgent;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
  };

  static bool IsWebAddress(std::string_view url);
  // Percent-encodes every byte except letters, digits, "-._~" and the characters of keep.
  static std::string Escape(std::string_view text, std::string_view keep = "");

  explicit WebRequest(Options options);
  ~WebRequest();

  // Moves the exchange on without blocking. True once it has ended.
  bool Poll();
  // Blocks until the exchange has ended.
  void Wait();

  bool failed() const { return !errorText.empty(); }
  const std::string& error() const { return errorText; }
  const std::string& text() const { return answer; }

 private:
  struct Transfer;

  void Configure();
  void Finish();

  Options options;
  std::string answer;
  std::string errorText;
  std::unique_ptr<Transfer> transfer;
};
