#pragma once

#include "engine/core/object.h"

namespace Orv::Data {

enum class DataSource { FromNetwork, FromLocal, FromBoth };

// Marks an exported type as a model. The data core creates those that are FromNetwork.
struct ModleAttribute {
  DataSource type = DataSource::FromNetwork;
};

// The base of the models that the data core holds.
class IModelNetwork : public engine::Object {};

}  // namespace Orv::Data
