// The report a host shows, and the files people take away from it that the host asks for
// afterwards: its page (NAME.html) and its spreadsheet file (NAME.csv), beside the report,
// the same files the command line writes with --html and --csv.
#pragma once

#include "logs/dictation_enums.h"
#include "platform/ole_date.h"

#include <optional>
#include <string>

namespace ovr::plugin {

struct ShownReport {
  std::string path;  // the report's XML file
  logs::enumEvaluationType evaluationType = logs::etByAll;
  platform::OleDate start;
  platform::OleDate end;
};

// NAME.html beside the report; its path, or no value with `error` saying why.
std::optional<std::string> WriteShownPage(const ShownReport& report, std::string& error);

// NAME.csv beside the report; its path, or no value with `error` saying why.
std::optional<std::string> WriteShownSpreadsheet(const ShownReport& report, std::string& error);

}  // namespace ovr::plugin
