// The enumerations shared by the log search and the evaluation.
#pragma once

#include <cstdint>

namespace ovr::logs {

enum enumEvaluationType : std::int32_t {
  etByAll = 0,
  etByAuthor = 1,
  etByTypist = 2,
};

enum enumDictationFinishedType : std::int32_t {
  dftAll = 0,
  dftFinished = 1,
  dftUnFinished = 2,
};

}  // namespace ovr::logs
