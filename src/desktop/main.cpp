// The player's executable.

#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/frame_pacer.h"
#include "desktop/launch.h"
#include "desktop/window.h"
#include "engine/audio/audio.h"
#include "engine/prelude.h"
#include "engine/render/display.h"
#include "engine/render/gl/context.h"
#include "engine/system/application.h"
#include "engine/ui/text.h"
#include "game/data/tables/written_languages.h"

namespace {

struct Options {
  desktop::LaunchOptions launch;
  desktop::WindowOptions window;
};

std::string LanguageFault(const std::string& code) {
  const std::string language = ToLower(SplitAny(code, "_-.").front());
  const bool letters = std::ranges::all_of(language, [](char c) { return c >= 'a' && c <= 'z'; });
  const bool sound = letters && (language.size() == 2 || language.size() == 3);
  return sound ? "" : "expected a language code, such as de or pt_BR";
}

void DescribeOptions(CLI::App& app, Options& options) {
  const auto readSize = [&options](const std::string& text) {
    options.window.size = desktop::PixelSize::Parse(text);
    if (!options.window.size) throw CLI::ValidationError("--size", desktop::PixelSize::kExpected);
  };
  app.option_defaults()->take_last();
  app.set_version_flag("--version", [] { return "Marksfield " + Application::version(); });
  app.add_option("--data-dir", options.launch.dataFolder,
                 "Where the saves are kept ($XDG_DATA_HOME/marksfield)")
      ->type_name("DIR");
  app.add_option_function<std::string>("--size", readSize, "The window's size, such as 540x960")
      ->type_name("WxH");
  app.add_flag("--fullscreen", options.window.fullscreen, "Fill the display");
  app.add_option("--lang", options.launch.language,
                 "The language (the system's): " + pellam::WrittenLanguageCodes())
      ->type_name("CODE")
      ->check(LanguageFault);
  app.footer(
      "Drag to aim and let go to shoot. Escape asks whether to quit, or pauses a hunt and resumes "
      "it; F11 or Alt+Enter is fullscreen.");
}

void RunFrames(desktop::Window& window) {
  // With time to spare, each picture is shown as soon as it is drawn, the soonest after a touch.
  // Once pictures fall behind the clock, each reaches the window as the next is drawn, which draws
  // more of them in a second; until they keep up for a second again.
  desktop::FramePacer pacer;
  while (!Application::quitRequested()) {
    const int frames = pacer.WaitForFrames();
    if (!window.PumpEvents()) return;
    if (Frame::paused()) {
      pacer.Restart();
      continue;
    }
    Display::OverlapPictures(!pacer.keepingUp());
    for (int frame = 1; frame < frames && !Application::quitRequested(); ++frame) Frame::Step();
    Frame::Step([&] { window.Draw(); });
  }
}

// Without a device the game plays in silence.
struct SoundOutput {
  SoundOutput() { Audio::OpenDevice(); }
  ~SoundOutput() { Audio::CloseDevice(); }
};

// The screens that say why the game does not start. Their words are their own, as the language
// table lies in the data folder; "{0}" in the message stands for the folder or file.
std::string_view RefusalScreen(desktop::Refusal::Cause cause) {
  switch (cause) {
    case desktop::Refusal::Cause::SecondCopy:
      return "desktop/SecondCopyRoot";
    case desktop::Refusal::Cause::UnusableFolder:
      return "desktop/UnusableFolderRoot";
    case desktop::Refusal::Cause::UnreadableSave:
      return "desktop/UnreadableSaveRoot";
    case desktop::Refusal::Cause::BrokenInstall:
      return "desktop/BrokenInstallRoot";
  }
  return {};
}

// Shows the refusal until the player has read it. Without a display, standard error has said it.
void ShowRefusal(const Options& options, const desktop::Refusal& refusal) {
  desktop::Window window(options.window);
  const Ref<SceneObject> screen = Instantiate(Resources::Template(RefusalScreen(refusal.cause)));
  Frame::Step();
  if (const Ref<Text> message = screen->ComponentAt<Text>("Card/Message"))
    message->SetText(Replace(message->text(), "{0}", refusal.subject));
  RunFrames(window);
}

// Where the game cannot show a screen of its own, the reason is not left on standard error alone,
// which a player who started the game from the desktop never sees.
void SayPlainly(const std::exception& error) {
  std::string sentence = error.what();
  if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(sentence[0]));
  desktop::ShowPlainMessage("Marksfield", sentence + ".");
}

// The drawing driver loads on a thread of its own while the saves are opened and the title scene
// is loaded, and the window opens once both are ready to show the first picture at once. A refusal
// that comes sooner waits for the driver on its way out.
void Play(const Options& options) {
  const gl::DriverLoad driver = gl::LoadDriverAhead();
  desktop::Launch launch(options.launch);
  const SoundOutput sound;
  launch.Boot();
  desktop::Window window(options.window);
  RunFrames(window);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Marksfield, a hunting game.");
  DescribeOptions(app, options);
  CLI11_PARSE(app, argc, argv);
  const std::string languageWarning = desktop::LanguageWarning(options.launch.language);
  if (!languageWarning.empty()) std::cerr << "marksfield: " << languageWarning << '\n';

  try {
    Play(options);
    return 0;
  } catch (const desktop::Refusal& refusal) {
    std::cerr << "marksfield: " << refusal.what() << '\n';
    try {
      ShowRefusal(options, refusal);
    } catch (const std::exception& error) {
      std::cerr << "marksfield: the reason cannot be shown in a window: " << error.what() << '\n';
      SayPlainly(refusal);
    }
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "marksfield: " << error.what() << '\n';
    SayPlainly(error);
    return 1;
  }
}
