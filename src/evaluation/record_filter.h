// The criteria an evaluation applies to its records when a caller sets them: one author, one
// typist, a priority class, finished or unfinished dictations only. Without criteria every
// record counts, as in the evaluation the control runs.
#pragma once

#include "evaluation/priority_class.h"
#include "logs/clsLogFile.h"
#include "logs/dictation_enums.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ovr::evaluation {

struct RecordCriteria {
  std::int32_t finishedType = 0;  // dftAll, dftFinished or dftUnFinished
  std::string author{};  // compared as person keys compare; empty: any
  std::string typist{};
  std::string priority{};  // a priority value: records of its class match; empty: any

  bool Any() const { return finishedType != 0 || !author.empty() || !typist.empty() || !priority.empty(); }
};

class RecordFilter {
 public:
  explicit RecordFilter(const RecordCriteria& criteria);

  bool Matches(const logs::clsLogFile& record) const;

  // True when the criteria name the very person the evaluation files records under (the
  // author by author, the typist by typist): the report then has that person's row alone,
  // and the listed persons without dictations are left out.
  bool NamesPerson(logs::enumEvaluationType evaluationType) const;

 private:
  std::int32_t finishedType_;
  std::optional<std::string> authorKey_;
  std::optional<std::string> typistKey_;
  std::optional<PriorityClass> priority_;
};

// What the subtitle says of the criteria after the period, in the user's language: ", "
// and each criterion set ("Author: X", the priority column's heading, "finished dictations
// only"). For the report the names are written as character references, so that no name can
// break it; as plain text otherwise. Empty without criteria.
enum class NameForm { CharacterReferences, Plain };
std::string DescribeCriteria(const RecordCriteria& criteria, NameForm form = NameForm::CharacterReferences);

}  // namespace ovr::evaluation
