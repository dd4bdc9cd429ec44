/*
 * Gathers log entries from any thread, then shows and saves them on the main one. The listener
 * fills the inbox, TakeMessages sorts it into the lists, and WriteWaitingLines appends the queued
 * error lines to the file. Update runs these two in that order, so an error can reach the file in
 * the same frame that sorts it. OnInterface draws from the sorted lists and does not touch the
 * inbox.
 */
#include "game/devtools/log_viewer.h"

#include <mutex>

#include "engine/system/files.h"
#include "engine/system/paths.h"
#include "game/app/singleton.h"
#include "game/devtools/dev_skin.h"

namespace pellam {

using devtools::DevText;

// Messages that arrived on any thread and wait for the main thread.
struct ShowLog::Inbox {
  std::mutex mutex;
  std::vector<LogEntry> entries;
};

REGISTER_COMPONENT(ShowLog);

LogData LogData::Init(std::string output, std::string stack) {
  return {.output = std::move(output), .stack = std::move(stack)};
}

void LogData::Show(ImmediateUi& ui) const {
  ui.Label(output);
  ui.Label(stack);
}

void ShowLog::Describe(Type<ShowLog>& type) {
  type.Extends<ImmediateView>()
      .Field("open", &ShowLog::open)
      .Field("showLog", &ShowLog::showLog)
      .Field("showError", &ShowLog::showError)
      .Field("showWarning", &ShowLog::showWarning);
}

void ShowLog::Start() {
  // Until this is set, WriteWaitingLines returns at once and the lines queue up.
  outpath = (Paths::Persistent() / "outLog.txt").string();
  // The file tells of this run alone.
  if (!Files::Remove(outpath)) Log::Warning("The log file {0} cannot be removed", outpath);
  // The initialiser of a static runs once, so the clearing is registered once however many viewers
  // start.
  [[maybe_unused]] static const bool forgotten = [] {
    ForgetAtReset([] { mWriteTxt.clear(); });
    return true;
  }();
  Scenes::Persist(object()->root());
}

void ShowLog::OnEnable() {
  devtools::UseKitSkin();
  ImmediateView::OnEnable();
  // The listener holds its own share of the inbox, so the entries' storage does not depend on
  // inbox_ alone.
  inbox_ = std::make_shared<Inbox>();
  // The listener runs under the log's lock on the thread that logs: it only files the entry.
  listener_ = Log::AddEntryListener([inbox = inbox_](const LogEntry& entry) {
    const std::lock_guard lock(inbox->mutex);
    inbox->entries.push_back(entry);
  });
}

void ShowLog::OnDisable() {
  // Removed before the last sorting: the other way round, an entry filed between the two steps
  // would be dropped with the inbox.
  Log::RemoveListener(std::exchange(listener_, 0));
  TakeMessages();
  inbox_.reset();
  ImmediateView::OnDisable();
}

void ShowLog::OnDestroy() {
  ImmediateView::OnDestroy();
  // Lines that wait when the viewer goes are not lost.
  WriteWaitingLines();
}

void ShowLog::HangleLog(std::string logString, std::string stackTrace, LogLevel type) {
  switch (type) {
    case LogLevel::Error:
      // The file's queue gets copies first, because the moves below take the strings' contents.
      mWriteTxt.push_back(logString);
      mWriteTxt.push_back(stackTrace);
      errorDatas.push_back(LogData::Init(std::move(logString), std::move(stackTrace)));
      break;
    case LogLevel::Warning:
      warningDatas.push_back(LogData::Init(std::move(logString), std::move(stackTrace)));
      break;
    case LogLevel::Info:
      logDatas.push_back(LogData::Init(std::move(logString), std::move(stackTrace)));
      break;
  }
}

void ShowLog::TakeMessages() {
  if (!inbox_) return;
  std::vector<LogEntry> entries;
  {
    // Swapping keeps the lock short: threads that log wait for the exchange, not for the sorting.
    const std::lock_guard lock(inbox_->mutex);
    entries.swap(inbox_->entries);
  }
  for (LogEntry& entry : entries) {
    HangleLog(std::move(entry.text), std::move(entry.stack), entry.level);
  }
}

void ShowLog::Update() {
  TakeMessages();
  WriteWaitingLines();
}

void ShowLog::WriteWaitingLines() {
  if (outpath.empty()) return;
  std::size_t written = 0;
  for (; written < mWriteTxt.size(); ++written) {
    // One line each: a stack's calls follow one another, the innermost first. A line leaves the
    // list only once it is in the file.
    if (!Files::Append(outpath, Replace(mWriteTxt[written], "\n", " < ") + "\n")) break;
  }
  // If the third of five lines fails, written is 2: two lines go, and three wait in order for the
  // next call.
  mWriteTxt.erase(mWriteTxt.begin(), mWriteTxt.begin() + static_cast<std::ptrdiff_t>(written));
  if (mWriteTxt.empty()) {
    writeFailed_ = false;
  } else if (!std::exchange(writeFailed_, true)) {
    // Said once per run of failures, as writeFailed_ falls back only when the list is empty. Being
    // a warning, it is not queued for the file and adds no line to those that wait.
    Log::Warning("The log file {0} cannot be written; its lines wait", outpath);
  }
}

void ShowLog::OnInterface(ImmediateUi& ui) {
  const auto flag = [](DevText text, bool on) {
    return devtools::Say(text) + (on ? "True" : "False");
  };
  ui.BeginRow();
  if (ui.Button(devtools::Say(DevText::LogMenu), {150, 150}, "DebugMenu")) {
    open = !open;
  }
  if (open) {
    if (ui.Button(devtools::Say(DevText::ClearLogs), {150, 150}, "ClearLogs")) {
      // What waits for the file still goes there.
      logDatas = {};
      errorDatas = {};
      warningDatas = {};
    }
    if (ui.Button(flag(DevText::ShowLogs, showLog), {200, 150}, "ShowLogs")) {
      showLog = !showLog;
      open = false;
    }
    if (ui.Button(flag(DevText::ShowErrors, showError), {200, 150}, "ShowErrors")) {
      showError = !showError;
      open = false;
    }
    if (ui.Button(flag(DevText::ShowWarnings, showWarning), {200, 150}, "ShowWarnings")) {
      showWarning = !showWarning;
      open = false;
    }
  }
  ui.EndRow();

  // The lists that are shown share what is left of the screen.
  const int shown = int{showLog} + int{showError} + int{showWarning};
  // With 612 left and two lists shown, each gets 612 / 2 - 6 = 300. With none shown the division
  // by zero is avoided.
  const float height = shown > 0 ? ui.remainingHeight() / static_cast<float>(shown) - 6 : 0;
  if (showLog) {
    ui.color = Color::White();
    ShowList(ui, logDatas, uiLog, "Logs", height);
  }
  if (showError) {
    ui.color = Color::Red();
    ShowList(ui, errorDatas, uiError, "Errors", height);
  }
  if (showWarning) {
    ui.color = Color::Yellow();
    ShowList(ui, warningDatas, uiWarning, "Warnings", height);
  }
}

void ShowLog::ShowList(ImmediateUi& ui, const std::vector<LogData>& list, Vec2& scroll,
                       const char* name, float height) {
  // The returned position goes back into the viewer's field, so each list keeps its place between
  // frames.
  scroll = ui.BeginScrollList(scroll, {0, height}, name);
  for (const LogData& data : list) data.Show(ui);
  ui.EndScrollList();
}

}  // namespace pellam
