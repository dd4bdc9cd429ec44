#pragma once

#include <istream>
#include <string>
#include <vector>

namespace driver {

class Run;

// The words of a line, without its comment. Double quotes keep spaces and '#' inside one word.
std::vector<std::string> SplitWords(std::string_view line);

// Plays a script to its end or its first failure, and answers the process's exit status. The
// command `restart` replaces the process with a new one, started with `commandLine`, for the rest.
int PlayScript(Run& run, std::istream& script, const std::vector<std::string>& commandLine);

}  // namespace driver
