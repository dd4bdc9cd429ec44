/*
 * Names a graphic's fields for templates, and for kinds such as Image that extend it.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color_)
      .Field("alpha", &Graphic::alpha_)
      .Field("material", &Graphic::material)
      .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
