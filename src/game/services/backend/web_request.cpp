/*
 * Runs one exchange on a curl multi handle, so that the caller can either poll it or block on it.
 * The constructor configures and queues the transfer, Poll drives it, and Finish turns the outcome
 * into an error text and frees the handles. Whether a transfer still exists is the state that
 * tells a running exchange from an ended one.
 */
#include "game/services/backend/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <stdexcept>

namespace {

// 16 << 20 is 16,777,216 bytes, or 16 MiB. An answer of exactly this size is still accepted.
constexpr size_t kMaxAnswerBytes = 16 << 20;
constexpr long kFirstErrorStatus = 400;
constexpr int kWaitSliceMilliseconds = 100;

// Taking fewer bytes than were offered aborts the transfer.
size_t AppendAnswer(char* data, size_t /*itemSize*/, size_t count, void* target) {
  auto& answer = *static_cast<std::string*>(target);
  if (answer.size() + count > kMaxAnswerBytes) return 0;
  answer.append(data, count);
  return count;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

struct WebRequest::Transfer {
  // The order matters: the easy handle must leave the multi handle before either is cleaned up,
  // and the header list must outlive the easy handle that points to it.
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
};

bool WebRequest::IsWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

std::string WebRequest::Escape(std::string_view text, std::string_view keep) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c) || keep.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      // The cast keeps a byte above 127 from being formatted as a negative number: a space becomes
      // "%20" and the byte 0xE9 becomes "%E9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

WebRequest::WebRequest(Options options) : options(std::move(options)) {
  if (!IsWebAddress(this->options.url)) {
    // No transfer is created here, so the first Poll reports the end and failed() is already true.
    errorText = "Not a web address";
    return;
  }
  transfer = std::make_unique<Transfer>();
  if (!transfer->easy || !transfer->multi) throw std::runtime_error("Cannot start a web request");
  Configure();
  curl_multi_add_handle(transfer->multi, transfer->easy);
}

WebRequest::~WebRequest() = default;

void WebRequest::Configure() {
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
  // This replaces just the method word, so a request with a body goes out as PUT, for example, and
  // not as curl's default POST.
  curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, options.method.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendAnswer);
  // Curl keeps this pointer for the whole transfer, so the object must stay where it is until the
  // exchange ends.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
  if (!options.userAgent.empty())
    curl_easy_setopt(easy, CURLOPT_USERAGENT, options.userAgent.c_str());
  if (!options.body) return;

  // With the size given, a body that holds zero bytes is sent whole. Curl does not copy the body,
  // so options.body must not change during the transfer.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body->size()));
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, options.body->c_str());
  // A header without a value keeps the library from adding one of its own.
  const std::string contentType = "Content-Type: " + options.contentType;
  transfer->headers = curl_slist_append(transfer->headers, contentType.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
}

bool WebRequest::Poll() {
  if (!transfer) return true;
  int running = 0;
  // An error from the multi handle ends the exchange too; otherwise Wait would loop on it for
  // ever.
  if (curl_multi_perform(transfer->multi, &running) == CURLM_OK && running > 0) return false;
  Finish();
  return true;
}

// The poll sleeps until there is network activity or the slice of 100 ms is over, so waiting does
// not keep the processor busy.
void WebRequest::Wait() {
  while (!Poll()) curl_multi_poll(transfer->multi, nullptr, 0, kWaitSliceMilliseconds, nullptr);
}

void WebRequest::Finish() {
  int queued = 0;
  const CURLMsg* message = curl_multi_info_read(transfer->multi, &queued);
  // Without a completion message the transfer never finished properly, and the substitute code
  // makes sure that an error text is set.
  const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
  long status = 0;
  curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
  if (result != CURLE_OK) {
    errorText = curl_easy_strerror(result);
  } else if (status >= kFirstErrorStatus) {
    // The body received so far stays in text(), so a 404 has both its page and the error "HTTP
    // status 404".
    errorText = fmt::format("HTTP status {}", status);
  }
  // This must come last, as the message and the status belong to the handles. Afterwards Poll
  // answers true at once.
  transfer.reset();
}
