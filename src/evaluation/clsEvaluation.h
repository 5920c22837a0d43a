// One evaluation run: collects the log records of a period, files them under their authors or
// typists, adds the listed persons without dictations, sorts them, and writes the stylesheet
// and the XML report, telling the host its progress on the way.
#pragma once

#include "evaluation/record_filter.h"
#include "logs/clsLogFiles.h"
#include "platform/ole_date.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::evaluation {

class clsPersons;

// The XML report could not be written; the report that was there before is unchanged. The
// message is a whole sentence in the user's language, saying why where that is known.
class ReportWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How an evaluation ended.
struct EvaluationResult {
  enum class Ending {
    Written,           // the report and its stylesheet are written
    NothingWritten,    // the output directory is missing, the stylesheet cannot be written, or
                       // the log directory went away or was lost during the search
    ReportNotWritten,  // the report's own file cannot be written, or memory ran out on the way
  };
  Ending ending = Ending::Written;
  bool counted = false;  // at least one log record was counted
  // Why nothing was written, naming the file and the cause in the user's language: the cause
  // alone for NothingWritten (empty where it is unknown), the whole sentence for
  // ReportNotWritten.
  std::string failure;
};

class clsEvaluation {
 public:
  using OleDate = platform::OleDate;

  // The typist list of the directory (the dictation tree's "_OVData" directory).
  std::int32_t GetOVTypistList(std::string_view directory, std::vector<std::string>& names) const;

  const std::string& Title() const { return title_; }
  void setTitle(std::string_view value) { title_ = value; }
  const std::string& SubTitle() const { return subTitle_; }
  void setSubTitle(std::string_view value) { subTitle_ = value; }

  // Empties the record collection and fills it with the log files of the period; true when it
  // then holds a record. A failing search (no host for its progress) passes to the caller.
  bool GetLogFiles(logs::enumEvaluationType eEvaluationType, const OleDate& vFromDate, const OleDate& vToDate,
                   std::string_view sLogRootPath);

  // Runs the whole evaluation and writes the stylesheet and the report beside it, telling how
  // it ended with the cause (EvaluationResult). The stylesheet and the report replace the old
  // ones together once both are complete: a run that writes nothing changes neither.
  EvaluationResult Evaluate(logs::enumEvaluationType eEvaluationType, const OleDate& vFromDate, const OleDate& vToDate,
                            std::string_view sLogRootPath, std::string_view sXMLOutputFile);

  // Evaluate as the class's callers know it: true when at least one log record was counted
  // (the report is written without records too); false, with FailureReason, when nothing was
  // written; ReportWriteError when the report itself could not be written.
  bool DoEvaluation(logs::enumEvaluationType eEvaluationType, const OleDate& vFromDate, const OleDate& vToDate,
                    std::string_view sLogRootPath, std::string_view sXMLOutputFile);

  // The criteria. The dates and the state are stored only; the finished type, the author, the
  // typist and the priority, once set, choose the records the run counts (RecordFilter). The
  // control sets none of them.
  OleDate Criteria_FromDate() const { return criteriaFromDate_; }
  void setCriteria_FromDate(OleDate value) { criteriaFromDate_ = value; }
  OleDate Criteria_ToDate() const { return criteriaToDate_; }
  void setCriteria_ToDate(OleDate value) { criteriaToDate_ = value; }
  std::int32_t Criteria_FinishedType() const { return criteriaFinishedType_; }
  void setCriteria_FinishedType(std::int32_t value) { criteriaFinishedType_ = value; }
  const std::string& Criteria_Author() const { return criteriaAuthor_; }
  void setCriteria_Author(std::string_view value) { criteriaAuthor_ = value; }
  const std::string& Criteria_Typist() const { return criteriaTypist_; }
  void setCriteria_Typist(std::string_view value) { criteriaTypist_ = value; }
  const std::string& Criteria_Priority() const { return criteriaPriority_; }
  void setCriteria_Priority(std::string_view value) { criteriaPriority_ = value; }
  std::int32_t Criteria_State() const { return criteriaState_; }
  void setCriteria_State(std::int32_t value) { criteriaState_ = value; }
  RecordCriteria Criteria() const {
    return {criteriaFinishedType_, criteriaAuthor_, criteriaTypist_, criteriaPriority_};
  }

  // The log records the last search found, before any criteria chose among them.
  std::int32_t RecordsFound() const { return logFiles_.Count(); }

  // Why the last DoEvaluation returned false without counting, as EvaluationResult::failure
  // says it; empty when it did not or the cause is unknown.
  const std::string& FailureReason() const { return failureReason_; }

  const std::string& NetDictationPath() const { return netDictationPath_; }
  void setNetDictationPath(std::string_view value) { netDictationPath_ = value; }

 private:
  // Files the records of the period under their persons, adds the listed persons and sorts
  // them; `processed` counts the records on the way. False, with nothing filed, when the
  // search could not search the tree (logFiles_.Failure() says why).
  bool CollectPersons(logs::enumEvaluationType eEvaluationType, const OleDate& vFromDate, const OleDate& vToDate,
                      std::string_view sLogRootPath, clsPersons& persons, std::int32_t& processed);
  // The stylesheet and the report written together; the report row by row.
  EvaluationResult WriteReport(const clsPersons& persons, logs::enumEvaluationType eEvaluationType,
                               const std::string& directory, const std::string& xmlFile,
                               const std::string& stylesheetName, const std::string& stylesheet);
  // Registers every listed person that has no dictation in the period, unless the criteria
  // name one person.
  void AddRestPersons(logs::enumEvaluationType eEvaluationType, clsPersons& persons) const;

  std::string title_;
  std::string subTitle_;
  std::string netDictationPath_;
  std::string failureReason_;
  OleDate criteriaFromDate_;
  OleDate criteriaToDate_;
  std::int32_t criteriaFinishedType_ = 0;
  std::string criteriaAuthor_;
  std::string criteriaTypist_;
  std::string criteriaPriority_;
  std::int32_t criteriaState_ = 0;
  logs::clsLogFiles logFiles_;
};

}  // namespace ovr::evaluation
