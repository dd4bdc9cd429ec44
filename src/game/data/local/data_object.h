#pragma once

#include <string>
#include <string_view>

namespace Orv::Data {

// A small record that is stored as JSON in a file of its own.
class DataObject {
 public:
  enum class Relevant { AccountRelevant, DeviceRelevant };

  static constexpr bool AES_ENCRYPT = true;
  static constexpr bool NO_ENCRYPT = false;

  virtual ~DataObject() = default;

  // Whether the file lies in the account's folder or the device's.
  virtual Relevant KindOfRelevant() const = 0;
  virtual std::string localFileName() const = 0;

  virtual std::string ToJson() const = 0;
  // Fields that the text lacks keep their values. Throws if the text is not such a record.
  virtual void FromJson(std::string_view text) = 0;
};

}  // namespace Orv::Data
