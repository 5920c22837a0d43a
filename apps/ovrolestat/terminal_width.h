// How many columns the command line host may fill: the terminal's width, the COLUMNS a script
// sets, or no limit for a pipe or a file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace ovr::cli {

// The width of the terminal the descriptor writes to; no value when it is no terminal or does
// not know its size.
std::optional<std::size_t> TerminalColumns(int descriptor);

// The value of COLUMNS when it is a positive number of columns, else no value.
std::optional<std::size_t> ParseColumns(const char* value);

// The width of standard output: its terminal's, else COLUMNS, else no limit.
std::optional<std::size_t> StandardOutputWidth();

// The width of the terminal on standard error, for the progress line: its own, else COLUMNS,
// else the 80 columns every terminal has.
std::size_t StandardErrorTerminalWidth();

}  // namespace ovr::cli
