/*
 * Keeps a table of mediator kinds, filled at file scope by REGISTER_MEDIATOR, and lets a plug
 * component build the kind that its field names. On creation the mediator is signed in with
 * MediatorManager and then handed over to the facade; on destruction it is removed from both by
 * name.
 */
#include "game/app/framework/mediator_plug.h"

#include "game/app/framework/kiln_facade.h"

namespace Orv::Entity {

namespace {

struct MediatorType {
  std::string name;
  MediatorPlug::Factory create;
};

std::map<MediatorEnum, MediatorType>& preDefined() {
  static std::map<MediatorEnum, MediatorType> types;
  return types;
}

// Listens to nothing.
class AnonymousMediator : public Mediator {
 public:
  using Mediator::Mediator;
};

}  // namespace

REGISTER_COMPONENT(MediatorPlug);
REGISTER_MEDIATOR(Anonymous, AnonymousMediator);

void MediatorPlug::Describe(Type<MediatorPlug>& type) {
  type.Field("mediatorEnum", &MediatorPlug::mediatorEnum);
}

bool MediatorPlug::Define(MediatorEnum kind, const char* name, Factory factory) {
  // The first definition of a kind stays; a second one changes nothing and gives false.
  return preDefined().emplace(kind, MediatorType{name, factory}).second;
}

std::string MediatorPlug::Name() const {
  const auto found = preDefined().find(mediatorEnum);
  return found == preDefined().end() ? std::string() : found->second.name;
}

void MediatorPlug::OnCreate() {
  const std::string name = Name();
  if (name.empty()) return;
  Owned<Mediator> mediator = preDefined().at(mediatorEnum).create(name, object());
  // The manager must get its reference before the move below empties `mediator`.
  MediatorManager::Instance().signIn(name, mediator);
  OrvCore::KilnFacade::Instance().RegisterMediator(std::move(mediator));
}

void MediatorPlug::OnDestroy() {
  MediatorManager::Instance().signOut(Name());
  OrvCore::KilnFacade::Instance().RemoveMediator(Name());
}

}  // namespace Orv::Entity
