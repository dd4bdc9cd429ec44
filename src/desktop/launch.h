#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
class FolderLock;
}

namespace desktop {

struct LaunchOptions {
  // Empty for the usual place, and for the system's language.
  std::filesystem::path dataFolder;
  std::string language;
};

// Empty when the game is written in the language that a locale given to --lang asks for. Otherwise
// a sentence for standard error that says the game speaks English in its place, and names the
// codes that it takes.
std::string LanguageWarning(std::string_view locale);

// Why the game does not start on its data folder: a sentence for the log, and what the screen that
// says so needs.
struct Refusal : std::runtime_error {
  enum class Cause { SecondCopy, UnusableFolder, UnreadableSave, BrokenInstall };

  Refusal(Cause cause, std::string subject, const std::string& message)
      : std::runtime_error(message), cause(cause), subject(std::move(subject)) {}

  Cause cause;
  // The folder or file that it concerns.
  std::string subject;
};

// One run of the game on its data folder, for the player's executable and the driver alike.
class Launch {
 public:
  // Takes the data folder. Throws a Refusal, with a message for the player, when another copy of
  // the game has it, when it cannot be made or locked, or when a save in it cannot be read.
  explicit Launch(const LaunchOptions& options);
  // Quits as when the window is closed: the game saves, and its objects are destroyed.
  ~Launch();

  // Loads the first scene, which starts the game. Throws a Refusal when the game's own files do not
  // let it.
  void Boot();

 private:
  static void RefuseUnreadableSaves(const std::filesystem::path& folder);

  std::unique_ptr<engine::FolderLock> lock_;
};

}  // namespace desktop
