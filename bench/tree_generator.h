// Generates dictation trees in the host's layout: _Log/YYYY/MM/DD/ with ".log" files for
// every dictation and ".erl" or ".wrk" files for finished ones, names carrying the metadata
// segments, lines in windows-1252 with CR LF; and _OVData/ with the person lists. The same
// generator makes the bundled example and the large benchmark trees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ovr::bench {

struct TreeSpec {
  std::string root;                 // the dictation tree; created when missing
  int year = 2026, month = 11, day = 1;  // first day
  int days = 30;
  int dictationsPerDay = 10;
  std::uint32_t seed = 1;
  int workFileEvery = 0;            // every n-th finished dictation also circulates as ".wrk"
  // The directory event 102 names for the sound files; empty: "_Sound" in the tree, with a
  // sound file for every seventh dictation.
  std::string soundDirectory;
  std::vector<std::string> authors = {"Meier", "Schulz", "M\xC3\xBCller", "Dr. Wagner", "Becker"};
  std::vector<std::string> typists = {"Anna", "Bianca", "Claudia"};
  // Persons written into the list files; may name persons without any dictation.
  std::vector<std::string> typistList = {"Anna", "Bianca", "Claudia", "Doris"};
  std::vector<std::string> authorList;  // empty: no author list file
};

struct TreeSummary {
  int logFiles = 0;  // ".log"
  int erlFiles = 0;
  int wrkFiles = 0;
};

// Writes the tree; throws std::runtime_error when a file cannot be written.
TreeSummary GenerateTree(const TreeSpec& spec);

}  // namespace ovr::bench
