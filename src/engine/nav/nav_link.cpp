/*
 * Keeps the list of enabled links, which each link joins in OnEnable and leaves in OnDisable;
 * `enabled()` hands out the live list by reference, so it changes as links come and go.
 */
#include "engine/nav/nav_link.h"

namespace engine {
namespace {

std::vector<Ref<NavLink>>& Enabled() {
  static std::vector<Ref<NavLink>> links;
  return links;
}

}  // namespace

REGISTER_COMPONENT(NavLink);

void NavLink::Describe(Type<NavLink>& type) {
  type.Field("start", &NavLink::start)
      .Field("end", &NavLink::end)
      .Field("bidirectional", &NavLink::bidirectional)
      .Field("radius", &NavLink::radius);
}

const std::vector<Ref<NavLink>>& NavLink::enabled() { return Enabled(); }

void NavLink::OnEnable() { Enabled().emplace_back(this); }
void NavLink::OnDisable() { std::erase(Enabled(), Ref(this)); }

}  // namespace engine
