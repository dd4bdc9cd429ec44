#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/immediate.h"

namespace pellam {

// One message of the log viewer.
struct LogData {
  static LogData Init(std::string output, std::string stack);
  // The message and then its stack, as two labels one under the other.
  void Show(ImmediateUi& ui) const;

  std::string output;
  std::string stack;
};

// Collects the log's messages, shows them in three coloured lists behind a small menu, and appends
// every error with its stack to "outLog.txt" in the data folder, which each start begins afresh.
// Once started it lives for the run.
class ShowLog : public ImmediateView {
 public:
  static void Describe(Type<ShowLog>& type);

  // Where the messages come in. Any thread may log: they are sorted into the lists on the main
  // thread, before the frame's lines are written.
  void HangleLog(std::string logString, std::string stackTrace, LogLevel type);

  std::vector<LogData> logDatas;
  std::vector<LogData> errorDatas;
  std::vector<LogData> warningDatas;
  // The lines that wait to be appended to the file.
  static inline std::vector<std::string> mWriteTxt;
  Vec2 uiLog;
  Vec2 uiError;
  Vec2 uiWarning;
  bool open = true;
  bool showLog = true;
  bool showError = true;
  bool showWarning = false;
  std::string outpath;

 private:
  struct Inbox;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationQuit() override { WriteWaitingLines(); }
  void OnDestroy() override;
  void OnInterface(ImmediateUi& ui) override;

  void TakeMessages();
  void WriteWaitingLines();
  static void ShowList(ImmediateUi& ui, const std::vector<LogData>& list, Vec2& scroll,
                       const char* name, float height);

  std::shared_ptr<Inbox> inbox_;
  int listener_ = 0;
  bool writeFailed_ = false;
};

}  // namespace pellam
