// The developer tools that a script reaches with more than a call: `dev grant ...`.

#include "driver/commands.h"
#include "game/devtools/ab_test_select.h"

namespace driver {
namespace {

// dev grant weapons | mate ID | equip ID COUNT
void Grant(const Arguments& arguments) {
  const Ref<SceneObject> holder = SceneObject::Create("DevGrant");
  const Ref<ABTestSelect> grants = holder->AddComponent<ABTestSelect>();
  grants->keep = true;
  const std::string& what = arguments.Text(1);
  if (what == "weapons") {
    grants->GetAllWeapon();
  } else if (what == "mate") {
    grants->UnLockMate(arguments.Integer(2));
  } else if (what == "equip") {
    grants->UnLockEquip(arguments.Integer(2), arguments.Integer(3));
  } else {
    throw ScriptError("dev grant takes weapons, mate ID or equip ID COUNT, not {0}", what);
  }
  Destroy(holder);
}

void Dev(const Arguments& arguments) {
  const std::string& tool = arguments.Text(0);
  if (tool == "grant") return Grant(arguments);
  throw ScriptError("there is no developer tool {0}", tool);
}

}  // namespace

REGISTER_COMMAND("dev", Dev);

}  // namespace driver
