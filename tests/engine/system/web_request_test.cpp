/*
 * Runs web requests against a real HTTP or HTTPS server on a loopback port, and against files in
 * the test's data folder. Requests made with Get, Put or PostForm finish while frames run, which
 * Await drives; Fetch hands back its response directly, without frames. The server runs on its own
 * thread, so it can answer while the test waits.
 */
#include "engine/system/web_request.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <thread>

#include "engine/system/files.h"
#include "support/engine_test.h"

namespace {

using namespace std::chrono_literals;

// Runs a server on a free loopback port for as long as it lives.
class Listening {
 public:
  explicit Listening(httplib::Server& server)
      : server_(server),
        port_(server.bind_to_any_port("127.0.0.1")),
        thread_([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }
  // The thread sits in the listening call until the server is stopped, so joining first would wait
  // forever.
  ~Listening() {
    server_.stop();
    thread_.join();
  }

  std::string Address(std::string_view scheme, std::string_view path) const {
    return Format("{0}://127.0.0.1:{1}{2}", scheme, port_, path);
  }

 private:
  // Borrowed: the server has to be declared before this object, so that it is destroyed after it.
  httplib::Server& server_;
  int port_;
  // Members are initialised in the order declared, so standing last means the port is bound before
  // the thread starts to listen.
  std::thread thread_;
};

class WebRequestTest : public EngineTest {
 protected:
  // Keeps a proxy set in the environment from taking the loopback requests.
  WebRequestTest() { setenv("no_proxy", "127.0.0.1", 1); }

  static WebResponse Await(const WebRequest& request) {
    // A request is still open when it has just been made, even one that is bound to fail.
    EXPECT_FALSE(request.done());
    while (!request.done()) RunFrames();
    return request.response();
  }
};

TEST_F(WebRequestTest, AFileArrivesInTheNextFrame) {
  // The percent sign and the space must survive the trip through an address.
  const auto file = dataFolder() / "100% a.bin";
  ASSERT_TRUE(Files::Write(file, "bytes"));
  const WebRequest request = WebRequest::Get(WebRequest::FileAddress(file));
  EXPECT_FALSE(request.response().ok());
  RunFrames();
  EXPECT_EQ(request.response().body, "bytes");
  EXPECT_FALSE(Await(WebRequest::Get(WebRequest::FileAddress(dataFolder() / "none"))).ok());
  EXPECT_FALSE(Await(WebRequest::Get("ftp://127.0.0.1/")).ok());
}

TEST_F(WebRequestTest, SendsEachMethodAndReportsFailures) {
  const auto echo = [](const httplib::Request& request, httplib::Response& response) {
    response.body =
        request.method + "|" + request.get_header_value("Content-Type") + "|" + request.body;
  };
  httplib::Server server;
  // Each connection closes after one request, so no idle one lingers when the server stops.
  server.set_keep_alive_max_count(1);
  server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
  // Sleeps 300 ms, well past the 50 ms timeout used below.
  server.Get("/slow", [](auto&, auto&) { std::this_thread::sleep_for(300ms); });
  // File addresses work when asked for directly, but a web reply must not lead to one.
  server.Get("/away", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
  const Listening site(server);
  const std::string address = site.Address("http", "/echo");

  EXPECT_EQ(Await(WebRequest::Get(address)).body, "GET||");
  EXPECT_EQ(Await(WebRequest::Put(address, "{}")).body, "PUT||{}");
  // The ampersand is escaped so that it does not split the field, and é becomes its two UTF-8
  // bytes.
  EXPECT_EQ(Await(WebRequest::PostForm(address, {{"data", "a&é"}})).body,
            "POST|application/x-www-form-urlencoded|data=a%26%C3%A9");
  EXPECT_EQ(WebRequest::Fetch({.url = address, .method = "POST"}).body, "POST||");

  EXPECT_EQ(Await(WebRequest::Get(site.Address("http", "/none"))).error, "HTTP status 404");
  EXPECT_FALSE(WebRequest::Fetch({.url = site.Address("http", "/away")}).ok());
  EXPECT_FALSE(
      WebRequest::Fetch({.url = site.Address("http", "/slow"), .timeoutSeconds = 0.05f}).ok());
}

TEST_F(WebRequestTest, RefusesASelfSignedCertificate) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // Valid from now for an hour, so the dates give no cause for refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last because the signature covers the dates and the key set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer server(certificate.get(), key.get());
  ASSERT_TRUE(server.is_valid());
  const Listening site(server);

  const WebResponse response = WebRequest::Fetch({.url = site.Address("https", "/")});
  // Looks at the error text, since a plain connection failure would not be ok either.
  EXPECT_TRUE(Contains(response.error, "certificate")) << response.error;
}

}  // namespace
