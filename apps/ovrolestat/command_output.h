// What a command of ovrolestat prints where, decided once from --format and --quiet for every
// command: stdout holds the document asked for with --format, and the table unless --quiet;
// the paths of the files written follow a table on stdout, go to stderr beside a document, and
// are not told with --quiet; progress and notes go to stderr unless --quiet; warnings and
// errors go to stderr always, so that a timer or cron job mails them.
#pragma once

#include <string>
#include <vector>

namespace ovr::cli {

struct RunOptions;

class CommandOutput {
 public:
  CommandOutput(std::string format, bool quiet) : format_(std::move(format)), quiet_(quiet) {}
  explicit CommandOutput(const RunOptions& options);

  // Progress on stderr.
  bool ShowsProgress() const { return !quiet_; }
  // stdout gets the result: the document of --format, or the table.
  bool ShowsResult() const { return !IsTable() || !quiet_; }
  // The result is the table for people, not a document for programs.
  bool IsTable() const { return format_ == "table"; }

  // A line that explains the result without anything being wrong ("no log file in the
  // period"): on stderr unless --quiet.
  void Note(const std::string& text) const;
  // The paths of the files the run wrote, one a line.
  void TellWrittenFiles(const std::vector<std::string>& paths) const;

 private:
  std::string format_;
  bool quiet_;
};

}  // namespace ovr::cli
