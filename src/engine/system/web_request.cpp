/*
 * Runs web transfers through curl's multi interface and answers file addresses by reading the
 * file. The constructor of a transfer connects a web address, leaves a file for the first poll,
 * and stores an error at once for anything else. A started request moves on only when done() or
 * response() polls it, so one that nobody asks about stands still. Copies of a request share one
 * transfer and so one response, while Fetch drives a transfer of its own on the calling thread
 * until it ends.
 */
#include "engine/system/web_request.h"

#include <curl/curl.h>

#include <optional>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/system/files.h"

namespace engine {

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr const char* kWebSchemes = "http,https";
constexpr int kOkStatus = 200;
constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 5;
// 16,777,216 bytes. A body of exactly that size is still taken; one byte more makes AppendToBody
// refuse the piece, and the request ends with an error.
constexpr size_t kLargestAnswerBytes = 16 << 20;
constexpr int kWaitSliceMilliseconds = 100;

template <auto Free>
struct Freeing {
  void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using Handle = std::unique_ptr<T, Freeing<Free>>;

// Taking fewer bytes than were offered aborts the transfer.
size_t AppendToBody(char* bytes, size_t /*itemSize*/, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kLargestAnswerBytes) return 0;
  body.append(bytes, count);
  return count;
}

// File addresses are plain paths behind the scheme, without percent-encoding.
WebResponse ReadFileAddress(const std::string& url) {
  FileContent content = Files::Read(url.substr(kFileScheme.size()));
  if (!content) return {.error = content.error};
  return {.status = kOkStatus, .body = std::move(content.bytes)};
}

}  // namespace

// One exchange, which moves on whenever it is polled and so needs no thread.
class WebRequest::Transfer {
 public:
  explicit Transfer(Options options) : options_(std::move(options)) {
    if (options_.url.starts_with(kFileScheme)) return;
    if (IsWebAddress(options_.url)) {
      Connect();
    } else {
      response_ = {.error = "Not a web or file address"};
    }
  }
  // The library keeps the addresses of `body_` and of the bytes in `options_.body`, so a transfer
  // must stay where it was made.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The two handles must be parted before either is freed. The members then go in reverse order:
    // `multi_`, `easy_`, and last the headers, which `easy_` points to.
    if (multi_) curl_multi_remove_handle(multi_.get(), easy_.get());
  }

  // Answers whether the response is there.
  bool Poll() {
    // Conclude moves the body out, so it must run only once; later polls stop here.
    if (response_) return true;
    // Without a multi handle this is a file address, since the constructor has either connected or
    // stored a response. The read blocks this one poll.
    if (!multi_) {
      response_ = ReadFileAddress(options_.url);
      return true;
    }
    int running = 0;
    if (curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0) return false;
    response_ = Conclude();
    return true;
  }

  // curl_multi_poll returns early when a socket is ready, so the slice bounds a sleep and doesn't
  // delay the answer. A file is done at the first Poll, so the null `multi_` is never waited on.
  void Wait() {
    while (!Poll()) curl_multi_poll(multi_.get(), nullptr, 0, kWaitSliceMilliseconds, nullptr);
  }

  const std::optional<WebResponse>& response() const { return response_; }

  int startFrame = 0;

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    // curl_easy_setopt is variadic and converts nothing: the value must arrive in the type that
    // the option expects, hence the 1L and the cast to curl_off_t below.
    if (curl_easy_setopt(easy_.get(), option, value) != CURLE_OK) {
      throw std::runtime_error("Could not set up a web request");
    }
  }

  void Connect() {
    easy_.reset(curl_easy_init());
    Set(CURLOPT_URL, options_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kWebSchemes);
    // A request that starts on https may not be redirected to plain http; one that starts on http
    // may go to either.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, options_.url.starts_with("https") ? "https" : kWebSchemes);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Zero would mean no time limit to curl, so the shortest is 1 ms. The default of 30 seconds
    // gives 30000.
    Set(CURLOPT_TIMEOUT_MS, math::Max(math::ToLong(options_.timeoutSeconds * 1000.0), 1L));
    Set(CURLOPT_WRITEFUNCTION, &AppendToBody);
    Set(CURLOPT_WRITEDATA, &body_);
    if (!options_.userAgent.empty()) Set(CURLOPT_USERAGENT, options_.userAgent.c_str());
    if (options_.method != "GET") AttachBody();

    multi_.reset(curl_multi_init());
    if (curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) {
      throw std::runtime_error("Could not start a web request");
    }
  }

  void AttachBody() {
    if (options_.method != "POST") Set(CURLOPT_CUSTOMREQUEST, options_.method.c_str());
    // Without the size, curl would measure the body as a C string and stop at its first zero byte.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.body.size()));
    // Makes the request a POST; for another method, such as PUT, the line above replaces just the
    // name that is sent. The bytes are not copied, so `options_` has to outlive the transfer.
    Set(CURLOPT_POSTFIELDS, options_.body.c_str());
    // A header without a value keeps the library from adding one of its own.
    headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + options_.contentType).c_str()));
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  WebResponse Conclude() {
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued);
    // There is no message if curl_multi_perform itself failed, and that must count as an error
    // too.
    const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);

    // A transfer that broke off keeps its status and the part of the body that came, so only
    // `error` tells whether the answer is whole.
    WebResponse response{.status = static_cast<int>(status), .body = std::move(body_)};
    if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      response.error = Format("HTTP status {0}", status);
    }
    return response;
  }

  Options options_;
  std::string body_;
  std::optional<WebResponse> response_;
  Handle<curl_slist, curl_slist_free_all> headers_;
  Handle<CURL, curl_easy_cleanup> easy_;
  Handle<CURLM, curl_multi_cleanup> multi_;
};

WebRequest WebRequest::Start(Options options) {
  auto transfer = std::make_shared<Transfer>(std::move(options));
  transfer->startFrame = Time::frame();
  return WebRequest(std::move(transfer));
}

WebRequest WebRequest::Get(std::string url) { return Start({.url = std::move(url)}); }

WebRequest WebRequest::PostForm(std::string url, const Pairs& fields) {
  std::vector<std::string> encoded;
  // Names and values are escaped before they are joined, so that their own "=" and "&" can't split
  // a field: "a b" with "1&2" becomes "a%20b=1%262".
  for (const auto& [name, value] : fields) encoded.push_back(Escape(name) + "=" + Escape(value));
  return Start({.url = std::move(url),
                .method = "POST",
                .body = Join(encoded, "&"),
                .contentType = std::string(kFormContentType)});
}

WebRequest WebRequest::Put(std::string url, std::string body) {
  return Start({.url = std::move(url), .method = "PUT", .body = std::move(body)});
}

WebResponse WebRequest::Fetch(const Options& options) {
  Transfer transfer(options);
  transfer.Wait();
  return *transfer.response();
}

std::string WebRequest::FileAddress(const std::filesystem::path& path) {
  return std::string(kFileScheme) + std::filesystem::absolute(path).string();
}

bool WebRequest::IsWebAddress(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
  return curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
}

std::string WebRequest::Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    // The cast keeps bytes above 0x7F from turning negative where char is signed: the two bytes of
    // "é" give "%C3%A9".
    escaped += plain ? std::string(1, c) : Format("%{0:X2}", static_cast<unsigned char>(c));
  }
  return escaped;
}

bool WebRequest::done() const {
  return Time::frame() != transfer_->startFrame && transfer_->Poll();
}

const WebResponse& WebRequest::response() const {
  static const WebResponse kUnfinished{.error = "The request has not finished"};
  return done() ? *transfer_->response() : kUnfinished;
}

}  // namespace engine
