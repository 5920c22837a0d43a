// The criteria of an evaluation and how the subtitle names them.
#include "evaluation/record_filter.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "evaluation/person_key.h"
#include "evaluation/report_schema.h"
#include "evaluation/xml_text.h"
#include "logs/dictation_enums.h"

namespace ovr::evaluation {

// Each criterion is turned into its key or class once here rather than per record. An empty
// criterion leaves its optional empty, which means any. A priority value that falls in no class is
// stored as PriorityClass::None, so the filter then keeps only records whose priority also falls
// in no class.
RecordFilter::RecordFilter(const RecordCriteria& criteria) : finishedType_(criteria.finishedType) {
  if (!criteria.author.empty()) authorKey_ = PersonKey(criteria.author);
  if (!criteria.typist.empty()) typistKey_ = PersonKey(criteria.typist);
  if (!criteria.priority.empty()) priority_ = ClassifyPriority(criteria.priority);
}

// Every set criterion must agree, and the first that does not rejects the record. Any
// finishedType_ other than dftFinished and dftUnFinished, such as dftAll, lets finished and
// unfinished records through alike.
bool RecordFilter::Matches(const logs::clsLogFile& record) const {
  if (finishedType_ == logs::dftFinished && !record.DictationIsFinished()) return false;
  if (finishedType_ == logs::dftUnFinished && record.DictationIsFinished()) return false;
  // The record's value is classified the same way as the criterion, so a criterion "hoch" matches
  // a record carrying "2".
  if (priority_ && ClassifyPriority(record.DictationPriority()) != *priority_) return false;
  // Person keys are compared rather than the raw names, so two spellings that give the same key
  // match.
  if (authorKey_ && PersonKey(record.DictationAuthor()) != *authorKey_) return false;
  if (typistKey_ && PersonKey(record.DictationTypist()) != *typistKey_) return false;
  return true;
}

// For any other evaluation type this is false, even when an author or typist is set.
bool RecordFilter::NamesPerson(logs::enumEvaluationType evaluationType) const {
  return (evaluationType == logs::etByAuthor && authorKey_) || (evaluationType == logs::etByTypist && typistKey_);
}

// Every part, the first included, is prefixed by ", ". An author and finished-only criteria give
// ", <author text>: <name>, <finished-only text>".
std::string DescribeCriteria(const RecordCriteria& criteria, NameForm form) {
  std::string text;
  auto add = [&text](const std::string& part) { text.append(", ").append(part); };
  auto name = [form](const std::string& value) {
    return form == NameForm::CharacterReferences ? ConvertToXMLText(value) : value;
  };
  if (!criteria.author.empty()) add(env::GetText(env::kTextAuthor) + ": " + name(criteria.author));
  if (!criteria.typist.empty()) add(env::GetText(env::kTextTypist) + ": " + name(criteria.typist));
  // A known class shows its column heading in the current language, so "2" and "HOCH" read alike.
  // A value in no class is shown as typed and goes through name() like a person's name.
  if (!criteria.priority.empty()) {
    const PriorityClass priorityClass = ClassifyPriority(criteria.priority);
    add(priorityClass == PriorityClass::None ? name(criteria.priority) : ColumnHeading(PriorityColumnOf(priorityClass)));
  }
  if (criteria.finishedType == logs::dftFinished) add(env::GetText(env::kTextFinishedOnly));
  if (criteria.finishedType == logs::dftUnFinished) add(env::GetText(env::kTextUnfinishedOnly));
  return text;
}

}  // namespace ovr::evaluation
