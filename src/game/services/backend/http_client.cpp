/*
 * Turns a call into a coroutine task that waits for the web exchange and then hands its text to
 * the callback. The Get and Post members only start the task, so the caller goes on before there
 * is an answer. Typed requests take the same path and use HasShapeOf to check the data before it
 * is read into the caller's type.
 */
#include "game/services/backend/http_client.h"

#include <algorithm>

#include "engine/system/web_request.h"

namespace pellam {

REGISTER_COMPONENT(HttpClient);

void HttpClient::Get(const std::string& url, const Json& record, Action<std::string> callback) {
  StartTask(Request(url, record.Dump(), HttpMethod::Get, std::move(callback)));
}

void HttpClient::Post(const std::string& url, const Json& record, Action<std::string> callback) {
  StartTask(Request(url, record.Dump(), HttpMethod::Post, std::move(callback)));
}

void HttpClient::Post(const std::string& url, const std::string& json,
                      Action<std::string> callback) {
  StartTask(PostJson(url, json, std::move(callback)));
}

// Null on either side matches. An object is checked by the model's members alone: with the model
// {"a":0}, the value {"a":1,"b":2} matches and {"a":"x"} does not. Arrays match whatever their
// elements are.
bool HttpClient::HasShapeOf(const Json& value, const Json& model) {
  if (value.isNull() || model.isNull()) return true;
  if (model.isObject()) {
    return value.isObject() && std::ranges::all_of(model.members(), [&](const Json::Member& field) {
             return HasShapeOf(value[field.key], field.value);
           });
  }
  return value.isArray() == model.isArray() && value.isString() == model.isString() &&
         value.isNumber() == model.isNumber() && value.isBool() == model.isBool();
}

// The arguments are taken by value because the task outlives the call: the coroutine keeps its own
// copies across co_await.
Task HttpClient::Request(std::string url, std::string data, HttpMethod method,
                         Action<std::string> callback) {
  const WebRequest request = method == HttpMethod::Post
                                 ? WebRequest::PostForm(url, {{"data", data}})
                                 : WebRequest::Get(url);
  co_await request;
  const WebResponse& response = request.response();
  if (!response.ok()) Log::Error("HttpClient Error: {0} by {1}", response.error, url);
  callback(response.ok() ? response.body : response.error);
}

Task HttpClient::PostJson(std::string url, std::string json, Action<std::string> callback) {
  const WebRequest request = WebRequest::Put(url, json);
  co_await request;
  if (request.response().ok()) {
    callback(request.response().body);
  } else {
    Log::Error("HttpClient PostJson Error: {0}", request.response().error);
  }
}

}  // namespace pellam
