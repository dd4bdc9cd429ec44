/*
 * Turns the command line into one driver::Options and plays the script, from a file or standard
 * input, in a driver::Run built from it. Values that need parsing go through the Read functions,
 * which fill that same object during the parse and throw CLI::ValidationError to reject a text.
 * The parse must therefore be over before the language check and the Run use the options. A
 * standard exception from setting up or playing ends as one line on standard error and exit status
 * 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "desktop/launch.h"
#include "desktop/window.h"
#include "driver/run.h"
#include "driver/script.h"
#include "engine/prelude.h"
#include "game/data/tables/written_languages.h"

namespace {

void ReadSize(const std::string& text, driver::Options& options) {
  const std::optional<desktop::PixelSize> size = desktop::PixelSize::Parse(text);
  if (!size) throw CLI::ValidationError("--size", desktop::PixelSize::kExpected);
  options.width = size->width;
  options.height = size->height;
}

void ReadMetas(const std::string& text, driver::Options& options) {
  // Makes the list present even if no number follows, which differs from leaving the option out,
  // and drops what an earlier call stored.
  options.metas.emplace();
  for (const std::string& piece : SplitNonEmpty(text, ',')) {
    const std::optional<int> meta = ParseInt(piece);
    if (!meta) throw CLI::ValidationError("--metas", "expected numbers, such as 6,7,9");
    options.metas->push_back(*meta);
  }
}

void ReadSlowSync(const std::string& text, driver::Options& options) {
  const std::vector<std::string> bounds = SplitNonEmpty(text, '-');
  // A single number is both the front and the back piece: 30 gives 30 to 30, and 30-300 gives 30
  // to 300. The emptiness test comes first because front() and back() need at least one piece.
  const std::optional<int> least = bounds.empty() ? std::nullopt : ParseInt(bounds.front());
  const std::optional<int> most = bounds.empty() ? std::nullopt : ParseInt(bounds.back());
  // Three pieces are refused because the middle one would go unread. Both numbers are known to
  // exist before they are compared, so 300-30 fails only at the last test.
  if (bounds.size() > 2 || !least || !most || *least < 0 || *most < *least) {
    throw CLI::ValidationError("--slow-sync", "expected milliseconds, such as 30 or 30-300");
  }
  options.slowSyncLeast = *least;
  options.slowSyncMost = *most;
}

void DescribeOptions(CLI::App& app, driver::Options& options) {
  using Text = std::string;
  // Defaults reach only the options added after them, so this stays first. An option given twice
  // then takes its last value instead of being an error.
  app.option_defaults()->take_last();
  app.add_option("--data-dir", options.launch.dataFolder, "The folder of the saves")->required();
  app.add_option("--script", options.script, "The script, or - for standard input")->required();
  app.add_option("--seed", options.seed, "The seed of every random source");
  app.add_option("--clock", options.clock, "The wall clock at the start, in Unix seconds");
  app.add_option("--lang", options.launch.language,
                 "The language (en): " + pellam::WrittenLanguageCodes());
  // The callbacks hold a reference to the caller's options and run during the parse, so that
  // object must live until the parse ends.
  app.add_option_function<Text>(
      "--size", [&](const Text& text) { ReadSize(text, options); }, "The picture's size, WxH");
  app.add_option_function<Text>(
      "--metas", [&](const Text& text) { ReadMetas(text, options); },
      "The A/B group's feature list, such as 6,7,9");
  app.add_option("--content", options.content, "Test content to lay over the game's")
      ->check(CLI::ExistingDirectory);
  app.add_option("--file-fault", options.fileFault,
                 "kill@N, fail@N or full@N: a fault at file step N")
      ->check([](const Text& text) {
        const std::vector<std::string> parts = SplitNonEmpty(text, '@');
        // The size test guards the two indexes. An unreadable number counts as 0, so both kill@x
        // and kill@0 are refused; an empty answer means the text is accepted.
        const bool known =
            parts.size() == 2 && (parts[0] == "kill" || parts[0] == "fail" || parts[0] == "full");
        return known && ParseInt(parts[1]).value_or(0) > 0 ? ""
                                                           : "expected kill@N, fail@N or full@N";
      });
  app.add_option("--file-steps", options.fileSteps, "Lists the file steps in this file");
  app.add_option_function<Text>(
      "--slow-sync", [&](const Text& text) { ReadSlowSync(text, options); },
      "Each sync of a saved file takes this many milliseconds longer, such as 30 or 30-300");
  app.add_option("--ledger-trace", options.ledgerTrace, "Traces the state's ledger in this file");
  app.add_option("--write-trace", options.writeTrace,
                 "Counts the frames whose saves are on the disk in this file, at each write");
  app.add_flag("--free-threads", options.freeThreads,
               "Let frames go on while saves are written and sounds made, as in the window");
  app.add_flag("--window", options.window, "Show the run at normal speed");
  app.add_flag("--keep-going", options.keepGoing, "Let unexpected errors fail only the end");
  app.add_flag("--verbose", options.verbose, "Print the whole log");
}

}  // namespace

int main(int argc, char** argv) {
  driver::Options options;
  CLI::App app("Plays Marksfield from a script.");
  DescribeOptions(app, options);
  // The macro returns from main on a bad command line, and also after printing the help.
  CLI11_PARSE(app, argc, argv);
  const std::string languageWarning = desktop::LanguageWarning(options.launch.language);
  if (!languageWarning.empty()) std::cerr << "marksfield-dev: " << languageWarning << '\n';

  try {
    std::ifstream file(options.script);
    // Checked before the Run exists, so an unreadable script changes no game state. For standard
    // input the failed opening of a file named - does not matter.
    if (options.script != "-" && !file) throw std::runtime_error("cannot read " + options.script);
    driver::Run run(options);
    return driver::PlayScript(run, options.script == "-" ? std::cin : file, {argv, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "marksfield-dev: " << error.what() << '\n';
    return 1;
  }
}
