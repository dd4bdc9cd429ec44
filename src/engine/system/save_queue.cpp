#include "engine/system/save_queue.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace engine {

namespace {

using Path = std::filesystem::path;
using Clock = std::chrono::steady_clock;

constexpr auto kRetryPause = std::chrono::seconds(2);

struct Save {
  Path path;
  // None to remove the file.
  std::optional<std::string> bytes;
};

using Saves = std::deque<Save>;

// Only neighbours may merge: any other merge could leave the disk in a state the game was never in.
void Enqueue(Saves& saves, Save save) {
  if (!saves.empty() && saves.back().path == save.path) saves.pop_back();
  saves.push_back(std::move(save));
}

const Save* LatestOf(const Saves& saves, const Path& path) {
  const auto found = std::find_if(saves.rbegin(), saves.rend(),
                                  [&](const Save& save) { return save.path == path; });
  return found == saves.rend() ? nullptr : &*found;
}

// A save moves from `open_` to `ready_` to `writing_`, and from there to `failed_` or out.
class Writer {
 public:
  static Writer& Get() {
    static Writer writer;
    return writer;
  }

  ~Writer() {
    Flush();
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Add(Save save) {
    const std::scoped_lock lock(mutex_);
    Enqueue(open_, std::move(save));
  }

  std::optional<Save> Pending(const Path& path) {
    const std::scoped_lock lock(mutex_);
    for (const Saves* saves : {&open_, &ready_, &writing_, &failed_}) {
      if (const Save* save = LatestOf(*saves, path)) return *save;
    }
    return std::nullopt;
  }

  void EndFrame() {
    const std::scoped_lock lock(mutex_);
    Release(!failed_.empty() && Clock::now() >= nextRetry_);
  }

  bool Flush() {
    std::unique_lock lock(mutex_);
    const auto idle = [this] { return ready_.empty() && writing_.empty(); };
    changed_.wait(lock, idle);
    Release(true);
    changed_.wait(lock, idle);
    return failed_.empty();
  }

  bool healthy() {
    const std::scoped_lock lock(mutex_);
    return failed_.empty();
  }

  void AbandonFailed() {
    const std::scoped_lock lock(mutex_);
    failed_.clear();
  }

  // The writing thread leaves logging to the callers, so that errors appear between their lines.
  void LogErrors() {
    std::unique_lock lock(mutex_);
    const std::vector<std::string> errors = std::exchange(errors_, {});
    lock.unlock();
    for (const std::string& error : errors) Log::Error(error);
  }

 private:
  void Release(bool withFailed) {
    // Failed saves are older than any that are ready, and must not overtake one being written.
    if (withFailed && writing_.empty()) {
      ready_.insert(ready_.begin(), failed_.begin(), failed_.end());
      nextRetry_ = Clock::now() + kRetryPause;
    }
    for (Save& save : open_) Enqueue(ready_, std::move(save));
    open_.clear();
    if (ready_.empty()) return;
    if (!thread_.joinable()) thread_ = std::thread(&Writer::Run, this);
    changed_.notify_all();
  }

  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
      if (ready_.empty()) return;
      const Save& save = writing_.emplace_back(std::move(ready_.front()));
      ready_.pop_front();

      lock.unlock();
      const FileResult result =
          save.bytes ? Files::Write(save.path, *save.bytes) : Files::Remove(save.path);
      lock.lock();

      Record(save, result);
      writing_.clear();
      changed_.notify_all();
    }
  }

  void Record(const Save& save, const FileResult& result) {
    const bool failedBefore =
        std::erase_if(failed_, [&](const Save& older) { return older.path == save.path; }) > 0;
    if (result) return;
    if (!failedBefore) errors_.push_back(result.error);
    failed_.push_back(save);
    nextRetry_ = Clock::now() + kRetryPause;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  Saves open_;
  Saves ready_;
  Saves writing_;
  Saves failed_;
  std::vector<std::string> errors_;
  Clock::time_point nextRetry_;
  bool stopping_ = false;
  std::thread thread_;
};

void StartSaves() {
  Writer::Get().EndFrame();
  Writer::Get().LogErrors();
}

void FinishSaves() {
  SaveQueue::Flush();
  Writer::Get().AbandonFailed();
}

constexpr int kLast = 1000;

}  // namespace

REGISTER_FRAME_STEP(Phase::End, kLast, StartSaves);
REGISTER_FRAME_STEP(Phase::Reset, kLast, FinishSaves);

void SaveQueue::Write(const Path& path, std::string bytes) {
  Writer::Get().Add({path.lexically_normal(), std::move(bytes)});
}

void SaveQueue::Remove(const Path& path) {
  Writer::Get().Add({path.lexically_normal(), std::nullopt});
}

FileContent SaveQueue::Read(const Path& path) {
  std::optional<Save> pending = Writer::Get().Pending(path.lexically_normal());
  if (!pending) return Files::Read(path);
  if (pending->bytes) return {{}, std::move(*pending->bytes)};
  return {{std::make_error_code(std::errc::no_such_file_or_directory),
           Format("Could not read {0}: it was removed", path)}};
}

bool SaveQueue::Exists(const Path& path) {
  const std::optional<Save> pending = Writer::Get().Pending(path.lexically_normal());
  return pending ? pending->bytes.has_value() : Files::Exists(path);
}

bool SaveQueue::Flush() {
  const bool stored = Writer::Get().Flush();
  Writer::Get().LogErrors();
  return stored;
}

bool SaveQueue::healthy() { return Writer::Get().healthy(); }

}  // namespace engine
