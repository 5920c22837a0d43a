// What every run (the evaluation and the insights) shares with the host that started it: the
// directories it reads and writes, the ways it ends, and what it asks of the host (whether an
// existing file may be replaced, which window owns its message boxes). The user control
// answers with a question box, the command line from its options or the terminal.
#pragma once

#include "platform/message_box.h"

#include <string>

namespace ovr::plugin {

// Where the run reads and writes, with trailing separators: the host's dictation tree and
// output directory; and the longest extension of the files the host writes beside the report
// (".html" for a host that also writes the rendered page), so that the name is checked
// against the longest file before anything is written.
struct RunDirectories {
  std::string dictationTree;
  std::string output;
  std::string longestExtension = ".xml";
};

enum class RunOutcome {
  Shown,                  // the report was written by this run and shown
  OutputDirectoryFailed,  // the output directory cannot be created
  PeriodInverted,         // the start lies after the end
  NameRefused,            // the report name leaves no file name, or one the report cannot use
  LogRootMissing,         // the dictation tree has no log directory, or it cannot be read
  ReplaceDeclined,        // an existing report was to be kept
  EvaluationFailed,       // nothing was counted and no report written
};

class RunHost {
 public:
  virtual ~RunHost() = default;

  // Whether the file at `path`, which is there already, may be replaced. `question` asks it in
  // the user's language, for a host that shows it; the answer never depends on its wording.
  // True only for yes.
  virtual bool ConfirmReplace(const std::string& path, const std::string& question) = 0;
  // The owner window of the run's message boxes; 0 for none.
  virtual platform::WindowHandle MessageOwner() = 0;
};

}  // namespace ovr::plugin
