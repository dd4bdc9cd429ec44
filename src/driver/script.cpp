#include "driver/script.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <iterator>

#include "driver/commands.h"
#include "driver/run.h"
#include "engine/system/wall_clock.h"

namespace driver {
namespace {

void Finish(Run& run) {
  run.Quit();
  run.FailOnErrors();
  run.FailOffScreen();
  const std::vector<std::string> unmet = run.errors().unmet();
  if (!unmet.empty()) throw ScriptError("no error was logged that holds '{0}'", unmet.front());
}

// Only a new process starts with clean singletons, as a restarted game does.
[[noreturn]] void Restart(Run& run, std::istream& script, int line, float secondsClosed,
                          std::vector<std::string> commandLine) {
  const int64_t clock = WallClock::UnixSeconds() + static_cast<int64_t>(secondsClosed);
  Finish(run);

  // Blank lines stand in for those already played, so that failures keep their line numbers.
  const std::string rest =
      std::string(line, '\n') + std::string(std::istreambuf_iterator<char>(script), {});
  const int file = memfd_create("script", 0);
  if (file < 0 || write(file, rest.data(), rest.size()) != std::ssize(rest) ||
      lseek(file, 0, SEEK_SET) != 0 || dup2(file, STDIN_FILENO) < 0) {
    throw ScriptError("cannot hand the script to the next run");
  }
  commandLine.insert(commandLine.end(), {"--script", "-", "--clock", ToString(clock)});
  std::vector<char*> arguments;
  for (std::string& argument : commandLine) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  std::fflush(nullptr);
  execv("/proc/self/exe", arguments.data());
  throw ScriptError("cannot start the next run");
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool quoted = false;
  bool inWord = false;
  for (char letter : line) {
    if (!quoted && letter == '#') break;
    if (!quoted && kWhitespace.find(letter) != kWhitespace.npos) {
      inWord = false;
      continue;
    }
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (letter == '"') {
      quoted = !quoted;
    } else {
      words.back() += letter;
    }
  }
  return words;
}

int PlayScript(Run& run, std::istream& script, const std::vector<std::string>& commandLine) {
  int number = 0;
  std::string line;
  try {
    while (std::getline(script, line)) {
      ++number;
      const std::vector<std::string> words = SplitWords(line);
      if (words.empty()) continue;
      const Arguments arguments({words.begin() + 1, words.end()});
      if (words[0] == "restart") Restart(run, script, number, arguments.Number(0, 0), commandLine);
      const Command* command = FindCommand(words[0]);
      if (!command) throw ScriptError("unknown command");
      if (command->needsGame) run.Boot();
      command->run(arguments);
      if (!run.options().keepGoing) run.FailOnErrors();
      run.CheckOnScreen();
    }
    line = "the end of the script";
    Finish(run);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << Format("{0}: line {1}: {2}: {3}\n", run.options().script, number, Trim(line),
                        std::string(error.what()));
    return 1;
  }
}

}  // namespace driver
