#include "engine/system/save_queue.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/system/crypto.h"
#include "engine/system/digest_seal.h"

namespace engine {

namespace {

using Path = std::filesystem::path;
using Clock = std::chrono::steady_clock;

constexpr auto kRetryPause = std::chrono::seconds(2);

struct Save {
  Path path;
  // None to remove the file.
  std::optional<std::string> bytes;
  // Written without first making what the file holds its previous version: the same change
  // removes that, or sets it aside as damaged.
  bool anew = false;
  // The damaged file that this is a copy of.
  Path asideOf;
};

// The saves of one frame, or of several that follow each other: one save for each file, in the
// order the files were first saved.
struct Change {
  std::vector<Save> saves;
  // The count of the frames, by their ends, whose saves are all here or written before.
  int64_t frames = 0;

  bool empty() const { return saves.empty(); }

  void Put(Save save) {
    const auto same = std::ranges::find(saves, save.path, &Save::path);
    if (same == saves.end()) {
      saves.push_back(std::move(save));
      return;
    }
    if (save.bytes) save.anew = save.anew || !same->bytes || same->anew;
    if (save.asideOf.empty() && save.bytes) save.asideOf = same->asideOf;
    *same = std::move(save);
  }

  void Join(Change&& later) {
    if (later.empty()) return;
    for (Save& save : later.saves) Put(std::move(save));
    later.saves.clear();
    frames = later.frames;
  }

  const Save* Find(const Path& path) const {
    const auto found = std::ranges::find(saves, path, &Save::path);
    return found == saves.end() ? nullptr : &*found;
  }
};

// The journal: a heading, each save as a line that gives its kind and sizes followed by its path
// and bytes, and a last line with the digest of everything before it. A file written anew is
// removed first, which reads back as the same save. Earlier builds kept one copy only, under the
// heading of the first version.
constexpr std::string_view kJournalHeading = "marksfield journal 2\n";
constexpr std::string_view kOneCopyHeading = "marksfield journal 1\n";
static_assert(kOneCopyHeading.size() == kJournalHeading.size());
constexpr std::string_view kJournalEnd = "end ";

std::string Digest(std::string_view bytes) { return crypto::ToHex(crypto::Sha256(bytes)); }

std::string StoredPath(const Path& folder, const Path& path) {
  const Path relative = path.lexically_relative(folder);
  return !relative.empty() && Files::IsSafeRelative(relative) ? relative.string() : path.string();
}

std::string EncodeJournal(const Path& folder, const Change& change) {
  std::string text(kJournalHeading);
  for (const Save& save : change.saves) {
    const std::string path = StoredPath(folder, save.path);
    if (!save.bytes || save.anew) text += Format("R {0}\n", path.size()) + path + "\n";
    if (save.bytes) {
      text += Format("W {0} {1}\n", path.size(), save.bytes->size()) + path + *save.bytes + "\n";
    }
  }
  return text + std::string(kJournalEnd) + Digest(text) + "\n";
}

// Takes `count` bytes off the front of `text`; none if it is too short.
std::optional<std::string_view> Take(std::string_view& text, size_t count) {
  if (text.size() < count) return std::nullopt;
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(count);
  return taken;
}

std::optional<std::string_view> TakeLine(std::string_view& text) {
  const size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

// Throws with the reason if the journal is damaged.
Change DecodeJournal(const Path& folder, std::string_view text) {
  const auto fail = [](const char* reason) { throw std::runtime_error(reason); };
  const size_t last = text.rfind(kJournalEnd);
  const bool heading = text.starts_with(kJournalHeading) || text.starts_with(kOneCopyHeading);
  if (!heading || last == std::string_view::npos) fail("it is cut short");
  if (text.substr(last) != std::string(kJournalEnd) + Digest(text.substr(0, last)) + "\n") {
    fail("its digest does not match");
  }
  std::string_view body = text.substr(kJournalHeading.size(), last - kJournalHeading.size());
  Change change;
  while (!body.empty()) {
    const std::optional<std::string_view> line = TakeLine(body);
    const std::vector<std::string> words =
        line ? SplitNonEmpty(*line, ' ') : std::vector<std::string>{};
    const bool write = words.size() == 3 && words[0] == "W";
    if (!write && !(words.size() == 2 && words[0] == "R")) fail("it holds an unknown line");
    const std::optional<int> pathSize = ParseInt(words[1]);
    const std::optional<int> byteSize = write ? ParseInt(words[2]) : std::optional<int>(0);
    if (!pathSize || !byteSize || *pathSize < 0 || *byteSize < 0) fail("it holds a wrong size");
    const std::optional<std::string_view> path = Take(body, *pathSize);
    const std::optional<std::string_view> bytes = Take(body, *byteSize);
    if (!path || !bytes || !Take(body, 1)) fail("it is cut short");
    Save save{(Path(*path).is_absolute() ? Path(*path) : folder / *path).lexically_normal()};
    if (write) save.bytes = std::string(*bytes);
    change.Put(std::move(save));
  }
  return change;
}

// A copy of the journal as a start finds it.
struct JournalCopy {
  Path path;
  bool there = false;
  // None when the copy is damaged, for the reason in `damage`.
  std::optional<Change> change;
  std::string damage;
  // Written by an earlier build, which kept one copy only.
  bool alone = false;
};

// Throws if the copy is there but cannot be read.
JournalCopy ReadJournal(const Path& folder, const char* name) {
  JournalCopy copy{folder / name};
  const FileContent file = Files::Read(copy.path);
  if (file.missing()) return copy;
  if (!file) throw UnreadableSave(file.error, copy.path);
  copy.there = true;
  copy.alone = file.bytes.starts_with(kOneCopyHeading);
  try {
    copy.change = DecodeJournal(folder, file.bytes);
  } catch (const std::exception& error) {
    copy.damage = error.what();
  }
  return copy;
}

// What the files hold, by the copies of the journal that a start finds, when none of them reads.
std::string_view StateLeft(const JournalCopy& first, const JournalCopy& second) {
  if (first.there && second.there) {
    return "no copy of the journal reads, so the files are kept as they are, and may hold part of "
           "the change that it held";
  }
  if (first.alone) {
    return "an earlier build wrote it, with no second copy, so the files are kept as they are, and "
           "may hold part of the change that it held";
  }
  if (first.there) return "no file had been written yet, so the change that it held is given up";
  return "the change that it held had landed whole";
}

// A change moves from `open_` to `ready_` to `writing_`, and from there out or to `failed_`. While
// one is being written, the frames' changes that follow join the one that waits in `ready_`, so
// that when frames come faster than the disk takes them the next write is the newest state of each
// file, and a kill loses no more than the change being written and the one waiting. Joined changes
// of several files go through the journal whole. Once a change has failed, every later one joins
// it, so that the disk never holds a later change without an earlier one.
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

  void Open(const Path& folder) {
    Flush();
    const std::scoped_lock lock(mutex_);
    folder_ = folder.lexically_normal();
    journalOnDisk_ = false;
    // Every file is first saved in one change with the others, some of which keep a previous
    // version from then on.
    used_ = std::ranges::any_of(Files::List(folder_),
                                [](const Path& file) { return file.extension() == ".prev"; });
    JournalCopy first = ReadJournal(folder_, SaveQueue::kJournalName);
    JournalCopy second = ReadJournal(folder_, SaveQueue::kSecondJournalName);
    JournalCopy* const whole = first.change ? &first : second.change ? &second : nullptr;
    std::optional<Change> change = whole ? std::move(whole->change) : std::nullopt;
    // The first copy is set aside before the second, as they are removed, so that which are left
    // still tells how far the change had come.
    std::vector<std::string> damaged;
    for (const JournalCopy* copy : {&first, &second}) {
      if (!copy->there) continue;
      if (!copy->damage.empty()) {
        const FileResult moved = Files::SetAside(copy->path);
        damaged.push_back(
            moved ? Format("{0} is damaged ({1}) and is set aside", copy->path, copy->damage)
                  : Format("{0} is damaged ({1}), and stays in place ({2})", copy->path,
                           copy->damage, moved.error));
        if (moved) continue;
      }
      // A copy left in place is written over by the next change.
      journalOnDisk_ = true;
    }
    std::string state(StateLeft(first, second));
    if (change) {
      const Applied applied = Apply(*change);
      state = Format(applied.result ? "the change that it held is completed from {0}"
                                    : "the change that it held is completed from {0} once its "
                                      "files can be written",
                     whole->path.filename());
      if (!applied.result) {
        Log::Error(applied.result.error);
        status_ = StatusOf(applied);
        failing_.insert(applied.path);
        failed_ = std::move(change);
        nextRetry_ = Clock::now() + kRetryPause;
      }
    }
    for (const std::string& line : damaged) Log::Error("{0}: {1}", line, state);
  }

  void Add(Save save) {
    const std::scoped_lock lock(mutex_);
    open_.Put(std::move(save));
  }

  std::optional<Save> Pending(const Path& path) {
    const std::scoped_lock lock(mutex_);
    if (const Save* save = open_.Find(path)) return *save;
    for (const std::optional<Change>* change : {&ready_, &writing_, &failed_}) {
      if (const Save* save = *change ? (*change)->Find(path) : nullptr) return *save;
    }
    return std::nullopt;
  }

  void EndFrame() {
    std::unique_lock lock(mutex_);
    ++framesEnded_;
    Release(failed_ && Clock::now() >= nextRetry_);
    // Scripted runs write each frame's change before the next frame begins, so that their file
    // steps repeat, and their saves keep up with frames that come faster than any disk.
    if (Frame::deterministic()) changed_.wait(lock, [this] { return !ready_ && !writing_; });
  }

  bool Flush() {
    std::unique_lock lock(mutex_);
    const auto idle = [this] { return !ready_ && !writing_; };
    changed_.wait(lock, idle);
    Release(true);
    changed_.wait(lock, idle);
    return !failed_;
  }

  bool healthy() {
    const std::scoped_lock lock(mutex_);
    return !failed_;
  }

  SaveQueue::Status status() {
    const std::scoped_lock lock(mutex_);
    return status_;
  }

  // Whether the file is one of the folder that had been saved in before this run.
  bool HadSaves(const Path& path) {
    const std::scoped_lock lock(mutex_);
    return used_ && path.parent_path() == folder_;
  }

  void Watch(std::function<void(int64_t frames)> written) {
    const std::scoped_lock lock(mutex_);
    watch_ = std::move(written);
  }

  // What a kill would leave: the disk as it is, and no folder.
  void Abandon() {
    const std::scoped_lock lock(mutex_);
    failed_.reset();
    failing_.clear();
    status_ = {};
    folder_.clear();
    used_ = false;
    journalOnDisk_ = false;
  }

  // The writing thread leaves logging to the callers, so that errors appear between their lines.
  void LogErrors() {
    std::unique_lock lock(mutex_);
    const std::vector<std::string> errors = std::exchange(errors_, {});
    const std::vector<std::string> warnings = std::exchange(warnings_, {});
    lock.unlock();
    for (const std::string& error : errors) Log::Error(error);
    for (const std::string& warning : warnings) Log::Warning(warning);
  }

 private:
  void Release(bool withFailed) {
    // A flush inside a frame takes part of its saves, which count from its end.
    if (!open_.empty()) open_.frames = framesEnded_;
    if (failed_) {
      failed_->Join(std::exchange(open_, {}));
      if (withFailed && !writing_) {
        ready_ = std::move(failed_);
        failed_.reset();
      }
    } else if (!open_.empty()) {
      if (ready_) {
        ready_->Join(std::exchange(open_, {}));
      } else {
        ready_ = std::exchange(open_, {});
      }
    }
    if (!ready_) return;
    if (!thread_.joinable()) thread_ = std::thread(&Writer::Run, this);
    changed_.notify_all();
  }

  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return stopping_ || ready_; });
      if (!ready_) return;
      writing_ = std::exchange(ready_, std::nullopt);
      const int64_t frames = writing_->frames;
      const std::function<void(int64_t)> watch = watch_;

      lock.unlock();
      const Applied applied = Apply(*writing_);
      if (applied.result && watch) watch(frames);
      lock.lock();

      Record(applied);
      changed_.notify_all();
    }
  }

  static FileResult KeepPreviousAndWrite(const Save& save) {
    if (!save.anew && save.path.extension() != ".prev") {
      if (FileResult kept = Files::KeepPrevious(save.path); !kept) return kept;
    }
    return Files::Write(save.path, *save.bytes);
  }

  struct Applied {
    FileResult result;
    Path path;  // The file that failed.
  };

  // Only the writing thread calls this, or Open before the thread has work. The journal's two
  // copies are written before any file and removed after the last, each time the first before the
  // second, so that a kill leaves the first alone before any file is touched, both while files are
  // being written, and the second alone once all are in place.
  Applied Apply(const Change& change) {
    const Path folder = !folder_.empty() ? folder_ : change.saves.front().path.parent_path();
    const Path journals[] = {folder / SaveQueue::kJournalName,
                             folder / SaveQueue::kSecondJournalName};
    const bool journaled = change.saves.size() > 1 || journalOnDisk_;
    if (journaled) {
      const std::string journal = EncodeJournal(folder, change);
      for (const Path& copy : journals) {
        if (FileResult written = Files::Write(copy, journal); !written) {
          return {std::move(written), copy};
        }
        journalOnDisk_ = true;
      }
    }
    std::string unsynced;
    for (const Save& save : change.saves) {
      FileResult result = save.bytes ? KeepPreviousAndWrite(save) : Files::Remove(save.path);
      if (!result) return {std::move(result), save.path};
      if (unsynced.empty()) unsynced = std::move(result.unsynced);
    }
    // The next write into the folder syncs the removal with its own rename.
    if (journaled) {
      for (const Path& copy : journals) {
        if (FileResult removed = Files::Remove(copy); !removed) return {std::move(removed), copy};
      }
      journalOnDisk_ = false;
    }
    FileResult done;
    done.unsynced = std::move(unsynced);
    return {std::move(done), {}};
  }

  static SaveQueue::Status StatusOf(const Applied& applied) {
    return {WriteFaultOf(applied.result.code), applied.path.parent_path()};
  }

  void Record(const Applied& applied) {
    Change change = std::move(*writing_);
    writing_.reset();
    if (applied.result) {
      failing_.clear();
      status_ = {};
      for (const Save& save : change.saves) {
        if (!save.asideOf.empty() && save.bytes) {
          warnings_.push_back(
              Format("{0} is set aside as {1}", save.asideOf.filename(), save.path.filename()));
        }
      }
      // Told once, until a folder syncs again.
      if (applied.result.unsynced.empty()) {
        unsyncedTold_ = false;
      } else if (!std::exchange(unsyncedTold_, true)) {
        warnings_.push_back(applied.result.unsynced);
      }
      return;
    }
    // One line for each file that starts failing, however often it is tried.
    if (failing_.insert(applied.path).second) errors_.push_back(applied.result.error);
    status_ = StatusOf(applied);
    if (ready_) change.Join(*std::exchange(ready_, std::nullopt));
    failed_ = std::move(change);
    nextRetry_ = Clock::now() + kRetryPause;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  Path folder_;
  Change open_;
  std::optional<Change> ready_;
  std::optional<Change> writing_;
  std::optional<Change> failed_;
  bool journalOnDisk_ = false;
  bool used_ = false;
  std::set<Path> failing_;
  SaveQueue::Status status_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  bool unsyncedTold_ = false;
  Clock::time_point nextRetry_;
  int64_t framesEnded_ = 0;
  std::function<void(int64_t frames)> watch_;
  bool stopping_ = false;
  std::thread thread_;
};

void StartSaves() {
  Writer::Get().EndFrame();
  Writer::Get().LogErrors();
}

void FinishSaves() {
  SaveQueue::Flush();
  SaveQueue::Abandon();
}

constexpr int kLast = 1000;

}  // namespace

REGISTER_FRAME_STEP(Phase::End, kLast, StartSaves);
REGISTER_FRAME_STEP(Phase::Reset, kLast, FinishSaves);

void SaveQueue::Open(const Path& folder) { Writer::Get().Open(folder); }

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

SaveQueue::Status SaveQueue::status() { return Writer::Get().status(); }

void SaveQueue::Abandon() { Writer::Get().Abandon(); }

void SaveQueue::WatchWrites(std::function<void(int64_t frames)> written) {
  Writer::Get().Watch(std::move(written));
}

SaveQueue::Loaded SaveQueue::Load(const Path& path, const Reader& use, const Resealer& reseal) {
  const std::string name = path.filename().string();
  const auto tryFile = [&](const FileContent& file, std::string& reason) {
    if (file.missing()) return false;
    if (!file) throw UnreadableSave(file.error, path);
    std::optional<std::string> damage = use(file.bytes);
    if (!damage) return true;
    reason = std::move(*damage);
    return false;
  };
  const FileContent current = Read(path);
  std::string reason;
  if (tryFile(current, reason)) return Loaded::Current;

  const bool damaged = !current.missing();
  std::string older;
  const FileContent previous = Files::Read(Files::PreviousOf(path));
  if (tryFile(previous, older)) {
    Log::Error(damaged ? "{0} is damaged ({1}); its previous version is used, and it will be set "
                         "aside"
                       : "{0} is missing; its previous version is used",
               name, reason);
    if (damaged) SetAside(path, current.bytes);
    // Put back at once, so that the next start finds the file.
    Write(path, previous.bytes);
    return Loaded::Previous;
  }
  if (!damaged)
    return Writer::Get().HadSaves(path.lexically_normal()) ? Loaded::Lost : Loaded::Missing;
  if (reason == seal::kDigestMismatch) {
    const seal::DigestsIgnored ignored;
    std::string again;
    if (tryFile(current, again)) {
      Log::Error(
          "{0} does not match its digest, and has no previous version that does; it is "
          "kept as it reads, and a copy of it will be set aside",
          name);
      SetAside(path, current.bytes);
      Write(path, reseal ? reseal(current.bytes) : current.bytes);
      return Loaded::Current;
    }
  }
  Log::Error("{0} is damaged, and will be set aside: {1}", name, reason);
  SetAside(path, current.bytes);
  return Loaded::Damaged;
}

// A save like any other, in one change with what the game writes in the file's place: a kill
// leaves the damaged file where it was or both on the disk, and a failure is tried again with
// every later save held back behind it, so that the files never drift apart.
void SaveQueue::SetAside(const Path& path, std::string bytes) {
  const Path aside = Files::AsideOf(path, &SaveQueue::Exists);
  Writer::Get().Add({aside.lexically_normal(), std::move(bytes), true, path.lexically_normal()});
  Remove(path);
}

}  // namespace engine
