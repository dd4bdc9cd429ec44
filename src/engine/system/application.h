#pragma once

#include <string>

namespace engine {

// What the game runs on. The values are the ones that analytics reports.
enum class Platform { Desktop = 1, Handheld = 11 };

// Who the running program is, and whether it wants to end. Main thread only.
class Application {
 public:
  // The text of "version.txt" in the packaged folder, unless set.
  static std::string version();
  static void SetVersion(std::string version) { version_ = std::move(version); }
  static const std::string& identifier() { return identifier_; }
  static void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
  // The game is a phone's, wherever it runs.
  static Platform platform() { return Platform::Handheld; }

  // Asks the frame loop to end after this frame.
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  static void CancelQuit() { quitRequested_ = false; }

  // Whether the window should hold off the screen saver.
  static bool keepsScreenAwake() { return keepsScreenAwake_; }
  static void SetKeepsScreenAwake(bool awake) { keepsScreenAwake_ = awake; }

 private:
  static inline std::string version_;
  static inline std::string identifier_ = "com.marksfield.game";
  static inline bool quitRequested_ = false;
  static inline bool keepsScreenAwake_ = false;
};

}  // namespace engine
