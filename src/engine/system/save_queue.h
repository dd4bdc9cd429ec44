#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/system/files.h"

namespace engine {

// A saved file that is there but cannot be read at all, as when a folder stands in its place or
// it may not be read: it is left alone, and the game does not start.
struct UnreadableSave : std::runtime_error {
  UnreadableSave(const std::string& message, std::filesystem::path file)
      : std::runtime_error(message), file(std::move(file)) {}

  std::filesystem::path file;
};

// Saves files on a thread of its own, so that saving after every change never stalls a frame.
// The saves of one frame are one change: they reach the disk all together or not at all, whatever
// the moment of a kill or a failed write. A change of several files is first written whole to a
// journal beside them, twice, which the next start completes if the game was stopped half-way.
// The two copies are written one after the other before any file, and removed in the same order
// after the last, so that which of them are left tells how far the change had come: a first copy
// alone, that no file was written yet; the second alone, that every file is in place; both, that
// the files were being written. Either copy that reads completes the change. A damaged copy alone
// still tells the start that the files hold the state before the change or after it; only both
// copies damaged leave the files as they are, maybe with part of the change. Changes
// reach the disk in the order they were made; those that wait while another is written are joined
// into one, the newest state of each of their files, so that a slow disk never falls behind by
// more than the change being written and the one waiting. A change that fails is logged once,
// stays readable, and is tried again, with every later change joined to it, until it succeeds.
// Safe from any thread.
class SaveQueue {
 public:
  static constexpr const char* kJournalName = "saves.journal";
  static constexpr const char* kSecondJournalName = "saves.second.journal";

  // Before anything is read from the folder: completes the change that a journal there holds, or
  // sets a damaged copy aside with a logged error that says whether the files hold the state before
  // the change or after it. Only when both copies are damaged, or a journal of an earlier build
  // that kept one copy, can the files hold part of a change; they are then kept as they are, and
  // the log says so. Throws UnreadableSave, naming the copy, if one is there but cannot be read,
  // since every file of the folder might then be stale.
  static void Open(const std::filesystem::path& folder);

  static void Write(const std::filesystem::path& path, std::string bytes);
  static void Remove(const std::filesystem::path& path);

  // These see the saves that have not reached the disk yet.
  static FileContent Read(const std::filesystem::path& path);
  static bool Exists(const std::filesystem::path& path);

  // Waits until every save has been tried, and answers whether all are on the disk. Call it before
  // quitting, and before telling anyone that something is safely stored.
  static bool Flush();
  // False while a failed save waits for its next try.
  static bool healthy();
  // What keeps the saves from the disk: None while they reach it, else the fault of the last try
  // and the folder of the file that it failed on, until a try succeeds. A save that has failed is
  // held back, with all that follow it, for as long as this is not None.
  struct Status {
    WriteFault fault = WriteFault::None;
    std::filesystem::path folder;
  };
  static Status status();
  // How a saved file was loaded. Previous: the file was damaged or missing, and its previous
  // version was used. Lost: both are missing from a folder that has been saved in, which a file
  // saved from the first start on tells as it starts afresh. Damaged: the file and its previous
  // version were both damaged, and the file was set aside.
  enum class Loaded { Current, Previous, Missing, Lost, Damaged };
  // Answers why the bytes are damaged, or nothing once it has taken them.
  using Reader = std::function<std::optional<std::string>(std::string_view bytes)>;
  // Gives a file's bytes their digest anew.
  using Resealer = std::function<std::string(std::string_view bytes)>;
  // Reads a saved file and hands its bytes to `use`. A damaged file is set aside, and its previous
  // version is used in its place; either way one logged error names the file, so one damaged file
  // costs at most its last change, and a warning tells once the copy set aside is on the disk. A
  // file whose digest and its previous version's both miss but that still reads is kept, and
  // written back resealed by `reseal`, so that it heals. A damaged file is set aside as a saved
  // copy, removed in the same change as what is written in its place. Throws UnreadableSave for a
  // file that cannot be read.
  static Loaded Load(const std::filesystem::path& path, const Reader& use,
                     const Resealer& reseal = {});

  // Gives up the saves that have failed and forgets the folder, as the end of a run does. Call
  // Flush first to keep what can be kept.
  static void Abandon();

  // Lets tests follow what reaches the disk. Frames are counted by their ends, from the first:
  // after each change is wholly on the disk, `written` is called on the writing thread with the
  // count of the frames whose saves are all in it. Pass {} to end that.
  static void WatchWrites(std::function<void(int64_t frames)> written);

 private:
  static void SetAside(const std::filesystem::path& path, std::string bytes);
};

}  // namespace engine
