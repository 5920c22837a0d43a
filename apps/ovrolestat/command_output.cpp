// What a command prints where.
#include "command_output.h"

#include "command_start.h"
#include "options.h"

#include <iostream>

namespace ovr::cli {

CommandOutput::CommandOutput(const RunOptions& options) : CommandOutput(options.format, options.quiet) {}

void CommandOutput::Note(const std::string& text) const {
  if (!quiet_) Say(text);
}

void CommandOutput::TellWrittenFiles(const std::vector<std::string>& paths) const {
  if (quiet_) return;
  // A document for programs stays alone on stdout.
  std::ostream& stream = IsTable() ? std::cout : std::cerr;
  for (const auto& path : paths) stream << path << "\n";
}

}  // namespace ovr::cli
