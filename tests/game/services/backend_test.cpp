/*
 * Sends events, geo lookups, sign-ups and framework requests over real sockets and checks both the
 * bytes sent and the reaction to each answer. A test sets the text for a path, starts a request,
 * runs frames until its effect shows, and then reads the recorded requests. The handler runs on
 * the server's threads, so answers and requests are shared with the test under one mutex. The
 * service addresses are global, so the fixture fills them once the port is known and empties them
 * at the end.
 */
#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/system/prefs.h"
#include "game/services/backend/backend_settings.h"
#include "game/services/backend/http_client.h"
#include "game/services/backend/pyx.h"
#include "game/services/backend/qel_event.h"
#include "game/services/network/framework_http_client.h"
#include "game/services/network/hash_http_request.h"
#include "game/services/network/http_data.h"
#include "game/services/network/http_util.h"
#include "support/engine_test.h"

namespace {

using pellam::Pyx;

// A server on loopback that answers each path with a set text, and every other with 404.
class BackendTest : public EngineTest, public Object {
 protected:
  BackendTest() {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mutex);
      // Recorded before the answer is looked up, so requests that end in 404 count in Requests()
      // as well.
      requests.push_back(request);
      const auto answer = answers.find(request.path);
      response.status = answer == answers.end() ? 404 : 200;
      if (answer != answers.end()) response.set_content(answer->second, "text/plain");
    };
    server.Get(".*", handle).Post(".*", handle).Put(".*", handle);
    // Binding comes before the thread starts, because the system picks the port and the address
    // has to contain it.
    address = Format("http://127.0.0.1:{0}", server.bind_to_any_port("127.0.0.1"));
    // Listening blocks until stop(), so it needs a thread of its own. The constructor then waits
    // until the server runs, so that no request comes too early.
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    BackendSettings::Current() = {address, address, address + "/geo1", address + "/geo2"};
  }

  ~BackendTest() override {
    // Ends listen_after_bind. Without it the join in the destructor of the thread would wait
    // forever.
    server.stop();
    BackendSettings::Current() = {};
  }

  void Answer(const std::string& path, const std::string& text) {
    const std::scoped_lock lock(mutex);
    answers[path] = text;
  }

  // Returns a copy, so the caller can read it without the lock while further requests arrive.
  std::vector<httplib::Request> Requests() {
    const std::scoped_lock lock(mutex);
    return requests;
  }

  // Runs frames until the condition holds, while the network takes its real time.
  static void Await(const std::function<bool()>& condition) {
    // Sleeping a millisecond per frame gives the network at least ten seconds before the wait
    // fails.
    for (int frame = 0; frame < 10000 && !condition(); ++frame) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(condition());
  }

  void AwaitErrors(size_t count) {
    // The errors may come in over several frames, so they are summed. The sum lives outside the
    // condition because Await evaluates that once more at the end.
    size_t seen = 0;
    Await([&] { return (seen += TakeErrors().size()) >= count; });
  }

  std::string address;

 private:
  std::mutex mutex;
  std::map<std::string, std::string> answers;
  std::vector<httplib::Request> requests;
  httplib::Server server;
  // Declared last so that it is destroyed, and thereby joined, first, while the server, the mutex
  // and the maps that the handler uses still exist.
  std::jthread thread;
};

TEST_F(BackendTest, ARefusedEventIsResentWholeAndCannotAddParameters) {
  std::optional<bool> accepted;
  // Only the exact text OK counts as accepted, so the lower-case answer leaves the event to be
  // resent.
  Answer("/pyx2", "ok");
  // Unescaped, this data would end the ed parameter and add a gm of its own.
  Pyx::instance()->LogEvent(100, 2, "a&gm=9 b", BindWeak([&](bool result) { accepted = result; }));
  Await([&] { return accepted.has_value(); });
  EXPECT_FALSE(*accepted);

  Answer("/pyx2", "OK");
  Pyx::instance()->ResendEvent();
  Await([&] { return Requests().size() == 2; });
  // The same target twice means that the resent event keeps its first timestamp, 100, and its
  // escaping.
  EXPECT_EQ(Requests()[1].target, Requests()[0].target);
  EXPECT_TRUE(Requests()[1].target.ends_with("&ec=2&ed=a%26gm%3D9%20b&ts=100&gm=1"));
  // The backend reads the platform as a phone's.
  EXPECT_NE(Requests()[0].target.find("&pf=11&"), std::string::npos) << Requests()[0].target;
}

TEST_F(BackendTest, TheResendQueueRefusesLineBreaksAndSkipsMalformedLines) {
  // A line holds the time, the code and the data, joined by &. Here one line is empty, one has a
  // word for its time and one lacks its data.
  Prefs::SetString("RESEND_EVTS_KEY", "\nsoon&1&x\n5&1");
  // Stored as it is, the line break would make 7&1&forged an entry of its own.
  Pyx::PushResendEvt({.evt_code = 1, .evt_data = "a\n7&1&forged", .addtime = 6});
  ExpectError("Refused");
  Pyx::PushResendEvt({.evt_code = 1, .evt_data = "real", .addtime = 8});
  EXPECT_EQ(Pyx::TryPopResendEvt().value().evt_data, "real");
  // One error for each of the two malformed lines; the empty one adds none.
  EXPECT_EQ(TakeErrors().size(), 2);
  EXPECT_FALSE(Pyx::TryPopResendEvt());
}

TEST_F(BackendTest, TheGeoLookupFallsThroughAndNeverStoresAnError) {
  Pyx::instance()->RequestGeo();
  // No path has an answer yet, so each of the three sources fails with 404 and reports once.
  AwaitErrors(3);
  EXPECT_EQ(Pyx::Geo(), "??");

  // This is valid JSON with a country in it, but its status is fail, so XX must not be stored. The
  // second source is not JSON, which leaves the plain text of the third.
  Answer("/geo1", R"({"status":"fail","countryCode":"XX"})");
  Answer("/geo2", "not json");
  Answer("/geo.php", "NO");
  Pyx::instance()->RequestGeo();
  Await([] { return Pyx::instance()->GeoUpdated; });
  EXPECT_EQ(Pyx::Geo(), "NO");
}

TEST_F(BackendTest, SignUpRetriesAndAnImpressionIsKeptUntilAccepted) {
  Answer("/signup.php", "busy");
  Pyx::instance()->Signup("a&b", "md5");
  Await([] { return Prefs::GetString("ATTRIBUTION") == "UNKNOW"; });
  // Signup is not called again: the client retries by itself. The white space around the answer is
  // dropped, and the part behind the bar becomes the attribution.
  Answer("/signup.php", " ok|friends\n");
  Await(Pyx::SignupSuccess);
  EXPECT_EQ(Prefs::GetString("ATTRIBUTION"), "friends");
  EXPECT_EQ(Requests().back().target, "/signup.php?adid=a%26b&andmd5=md5&taid=1&gameid=1");

  Pyx::PushLine("ADUNIT_IMPS", "unit=1&net=x", '\n');
  Pyx::instance()->ReportAdImp();
  // No answer is set for /mfadimp, so the report fails, and the line has to be in the queue again
  // for the pop below.
  AwaitErrors(1);
  EXPECT_EQ(Requests().back().target, "/mfadimp?unit=1&net=x");
  EXPECT_EQ(Pyx::TryPopLine("ADUNIT_IMPS", '\n'), "unit=1&net=x");
}

TEST_F(BackendTest, ATypedAnswerCallsBackOnceAndReportsWhatItCannotDecode) {
  // Each expected text is code, message and value. A non-zero ecode passes its data on as the
  // message with the value 0, and data that is no int gives code -1 with the raw text.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"ecode":0,"data":7})", "0,,7"},
      {R"({"ecode":3,"data":"banned"})", "3,banned,0"},
      {R"({"ecode":0,"data":"seven"})", "-1,seven,0"}};
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> calls;
    Answer("/typed", text);
    pellam::HttpClient::instance()->Post<int>(
        address + "/typed", Json::Object().Set("a", 1),
        BindWeak([&](int code, const std::string& message, int data) {
          calls.push_back(Format("{0},{1},{2}", code, message, data));
          // A failing callback must end as a reported error and must not lead to a second call.
          throw std::runtime_error("the caller failed");
        }));
    AwaitErrors(1);
    EXPECT_EQ(calls, std::vector{expected});
  }
  EXPECT_EQ(Requests().back().get_param_value("data"), R"({"a":1})");
}

TEST_F(BackendTest, ALoginIsPutAsJsonAndNothingIsSentWithoutAnAddress) {
  // This answer makes the client report an error, which also tells the test that the request is
  // over.
  Answer("/event/", "0");
  pellam::QelEvent::LogLogin();
  AwaitErrors(1);
  EXPECT_EQ(Requests().at(0).method, "PUT");
  EXPECT_TRUE(
      Requests().at(0).body.starts_with(R"({"event":{"name":"login","uid":")" + Pyx::UID()));

  // With the addresses emptied the event is reported as an error, and the count of requests stays
  // at 1.
  BackendSettings::Current() = {};
  pellam::QelEvent::LogTickEvent();
  AwaitErrors(1);
  EXPECT_EQ(Requests().size(), 1);
}

TEST_F(BackendTest, TheFrameworkClientPlacesItsQueryDecodesAndRetriesOnce) {
  using namespace Orv::Network;
  HttpClient& client = HttpClient::getInstance();
  // The answer starts with a UTF-8 byte order mark, which must not reach the caller.
  Answer("/api", "\xEF\xBB\xBFGrüße");
  // The address already has a query, so the parameters must be joined to it and not start a second
  // one.
  HttpRequest request(HttpRequestNo::Common_Http_Request, 4, "p", address + "/api?x=1");
  request.appendParaBegin();
  request.appendPara(R"({"name":"a b&no=9"})");
  request.appendParaEnd();
  EXPECT_EQ(client.doRequest(request, nullptr), "Grüße");
  const httplib::Request sent = Requests().back();
  // The server hands out data already unescaped, so the check value matches only if the & and the
  // = inside the name survived the trip.
  EXPECT_TRUE(HashHttpRequest::Matches(sent.get_param_value("crc"),
                                       {"1", "4", sent.get_param_value("data"), "1", "p"}));

  Answer("/api", "???ok");
  // Up to 1024 characters travel in the address and leave the body empty; from 1025 on they travel
  // in the body.
  EXPECT_EQ(client.doRequest(std::string(1024, 'q'), address + "/api"), "???ok");
  EXPECT_EQ(Requests().back().body, "");
  client.doRequest(std::string(1025, 'q'), address + "/api");
  EXPECT_EQ(Requests().back().body.size(), 1025);

  EXPECT_EQ(client.doRequest("a=1", address + "/missing"), std::nullopt);
  // Three requests were answered, and the missing path was asked for twice, the first try and one
  // retry: 3 + 2 = 5.
  EXPECT_EQ(Requests().size(), 5);
  EXPECT_THROW(client.doRequest("a=1", "file:///etc/hostname"), std::invalid_argument);
}

TEST_F(BackendTest, RequestNumbersAreStoredAndWrap) {
  using namespace Orv::Network;
  Orv::Data::LocalIOManager store(dataFolder());
  store.SetAccountPath(dataFolder() / "account");
  HttpDataMgr::save(store, {{.no = 9998, .act = 1}});
  HttpData_Completeness numbers(store);
  const HttpRequest request(HttpRequestNo::Common_Http_Request, 1, "p");
  EXPECT_EQ(numbers.getHttpRequestNo(request), 9998);
  // 9998 is the last number; the next one is 0, not 9999.
  numbers.incHttpRequestNo(request);
  EXPECT_EQ(numbers.getHttpRequestNo(request), 0);
}

TEST(HttpUtilTest, EncodesAndParsesQueries) {
  using Orv::Network::HttpUtil;
  // A space becomes a plus, parentheses stay, and characters beyond ASCII are written as %u with
  // four hex digits.
  EXPECT_EQ(HttpUtil::UrlEncodeUnicode("a (é€)/"), "a+(%u00e9%u20ac)%2f");
  EXPECT_THROW(HttpUtil::UrlEncode("€"), std::invalid_argument);
  // Only the first = splits a pair, an empty value drops the pair, a name keeps just what follows
  // its dot, and values are not unescaped.
  EXPECT_EQ(HttpUtil::ParseUrl("host?a=1=2&b=&x.c=%20").pairs,
            (HttpUtil::Pairs{{"a", "1=2"}, {"c", "%20"}}));
}

}  // namespace
