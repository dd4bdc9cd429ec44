#pragma once

#include <map>
#include <memory>
#include <string>

namespace Orv::Network {

class HttpData_Completeness;

enum class HttpRequestNo { Internal_Control = -1, Common_Http_Request = 1 };

class BaseHttpRequest {
 public:
  BaseHttpRequest() = default;
  explicit BaseHttpRequest(HttpRequestNo number) : _no(number) {}

 protected:
  HttpRequestNo _no{};
};

// The parameters of a request. A record writes its fields as JSON, in the order it declares them.
class BaseRequestParam {
 public:
  virtual ~BaseRequestParam() = default;
  virtual std::string generatePara() const { return "{}"; }
};

// One call of a server action, with the data that goes with it.
class HttpRequest : public BaseHttpRequest {
 public:
  static constexpr const char* ACTION = "act";
  static constexpr const char* NO = "no";
  static constexpr const char* VERSION = "v";
  static constexpr const char* CRC = "crc";
  static constexpr const char* UNIQUE_PLATFORM_ID = "upf";
  static constexpr const char* RESOURCE_VERSION = "rv";
  static constexpr const char* CACHE = "cache";
  static constexpr const char* DATA = "data";
  static constexpr const char* ERRORCODE = "errorCode";

  // An empty address stands for the client's base address.
  HttpRequest(HttpRequestNo number, int version, std::string platformId, std::string url = "");

  void appendPara(std::shared_ptr<const BaseRequestParam> param);
  void appendParaBegin();
  void appendPara(const std::string& text);
  void appendParaEnd();
  bool setParameter(const std::string& key, const std::string& value);

  // The data text without its enclosing brackets.
  std::string paramToJson() const;
  // The query text. Without a table of request numbers the request is number 1.
  std::string toJson(HttpData_Completeness* completeness) const;
  int RequestTypeToCache() const { return 0; }

  const std::string& Url() const { return _url; }
  int Act() const { return _act; }
  const std::shared_ptr<const BaseRequestParam>& ParamMem() const { return _paramMem; }

 private:
  int _act;
  std::map<std::string, std::string> _param;
  std::string sb;
  int _Version;
  std::string _PlatformId;
  std::shared_ptr<const BaseRequestParam> _paramMem;
  std::string _url;
};

}  // namespace Orv::Network
