// `portrait TEMPLATE FILE [YAW PITCH SIZE]` writes a framed and lit picture of one template.

#include "driver/commands.h"
#include "engine/render/display.h"
#include "engine/render/portrait.h"

namespace driver {
namespace {

constexpr float kUsualSize = 512;
constexpr Color kBackdrop = Color::Hex(0xA9BFC9);

void WritePortrait(const Arguments& arguments) {
  const Ref<SceneObject> model = Resources::Template(arguments.Text(0));
  if (!model) throw ScriptError("there is no template '{0}'", arguments.Text(0));
  PortraitSetup setup;
  // With only TEMPLATE and FILE given, yaw and pitch keep the values PortraitSetup starts with,
  // and the size falls back to 512.
  setup.yaw = arguments.Number(2, setup.yaw);
  setup.pitch = arguments.Number(3, setup.pitch);
  setup.size = Vec2(arguments.Number(4, kUsualSize));

  const Asset<Texture> portrait = Portrait(model, setup);
  const std::span<const uint8_t> pixels = portrait->Pixels();
  // The span only views the texture's pixels, so the inner braces copy that range into the
  // snapshot.
  Snapshot picture{portrait->width(), portrait->height(), {pixels.begin(), pixels.end()}};
  // Flattening has to come before the save, or the file would be written without the backdrop.
  picture.Flatten(kBackdrop);
  picture.SavePng(arguments.Text(1));
}

}  // namespace

REGISTER_SETUP_COMMAND("portrait", WritePortrait);

}  // namespace driver
