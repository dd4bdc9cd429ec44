/*
 * Throws TableError for a missing row, naming the record's type and the id.
 */
#include "game/data/tables/table.h"

#include "engine/core/format.h"
#include "engine/core/object.h"

namespace pellam {

void ThrowMissingRow(const std::type_info& record, int id) {
  throw TableError(engine::Format("there is no {0} with the id {1}", engine::TypeName(record), id));
}

}  // namespace pellam
