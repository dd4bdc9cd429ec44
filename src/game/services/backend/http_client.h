#pragma once

#include <optional>
#include <string>

#include "engine/prelude.h"
#include "engine/system/json.h"
#include "game/app/singleton.h"

namespace pellam {

enum class HttpMethod { Get, Post };

// The answer to a typed request. With an error code, the data is the server's message.
template <class T>
struct HttpResponse {
  void Fields(auto& field) {
    field("ecode", ecode);
    field("data", data);
  }

  int ecode = 0;
  T data{};
};

// Sends the backend's requests and calls back on the main thread, on a later frame. It never
// retries.
class HttpClient : public PersistentSingleton<HttpClient> {
 public:
  // The code of a typed answer whose data is not of the expected type.
  static constexpr int kUndecodable = -1;

  // The callback gets the body, or the error text if the request fails. A GET does not send its
  // record; a POST sends it as the form field "data".
  void Get(const std::string& url, const Json& record, Action<std::string> callback);
  void Post(const std::string& url, const Json& record, Action<std::string> callback);
  // Sends the text as the body of a PUT. A failure is logged and calls nothing back.
  void Post(const std::string& url, const std::string& json, Action<std::string> callback);

  // The callback gets an error code (0 for success), an error message and the data. An answer that
  // is not JSON calls nothing back.
  template <class T>
  void Get(const std::string& url, const Json& record,
           std::type_identity_t<Action<int, std::string, T>> callback) {
    Get(url, record,
        Detached([](auto callback, const std::string& text) { OnJsonRespond<T>(text, callback); },
                 callback));
  }
  template <class T>
  void Post(const std::string& url, const Json& record,
            std::type_identity_t<Action<int, std::string, T>> callback) {
    Post(url, record,
         Detached([](auto callback, const std::string& text) { OnJsonRespond<T>(text, callback); },
                  callback));
  }

 private:
  template <class T>
  static void OnJsonRespond(const std::string& text, const Action<int, std::string, T>& callback) {
    const auto answer = FromJson<HttpResponse<Json>>(text);
    if (!answer) return;
    T data{};
    if (answer->ecode == 0 && HasShapeOf(answer->data, ToJsonValue(data))) {
      ReadJsonValue(answer->data, data);
      callback(0, "", data);
    } else {
      callback(answer->ecode != 0 ? answer->ecode : kUndecodable,
               answer->data.AsString(answer->data.Dump()), data);
    }
  }

  // Whether everything that the value holds is of the kind that the model has in its place.
  static bool HasShapeOf(const Json& value, const Json& model);

  Task Request(std::string url, std::string data, HttpMethod method, Action<std::string> callback);
  Task PostJson(std::string url, std::string json, Action<std::string> callback);
};

// One advertisement impression, as the backend describes it.
struct ImpressionObject {
  std::string adunit_id;
  std::string adunit_name;
  std::string adunit_format;
  std::string id;
  std::string currency;
  std::string publisher_revenue;
  std::string network_name;
  std::string network_placement_id;
  std::string adgroup_id;
  std::string adgroup_name;
  std::string adgroup_type;
  std::string adgroup_priority;
  std::string country;
  std::string precision;
};

}  // namespace pellam
