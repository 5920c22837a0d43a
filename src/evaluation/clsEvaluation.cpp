// One evaluation run.
#include "evaluation/clsEvaluation.h"

#include "env/failure_causes.h"
#include "env/file_helpers.h"
#include "env/language.h"
#include "env/text_ids.h"
#include "evaluation/clsPersons.h"
#include "evaluation/person_lists.h"
#include "evaluation/xml_report.h"
#include "evaluation/xml_text.h"
#include "evaluation/xsl_stylesheet.h"
#include "logs/path_text.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/replacement_set.h"
#include "env/progress.h"

#include <new>

namespace ovr::evaluation {
namespace {

// "PATH cannot be written: CAUSE", in the user's language.
std::string CannotBeWritten(const std::string& path, const std::error_code& error) {
  return env::GetText(env::kTextCannotBeWritten, {path, env::DescribeCause(error)});
}

// The sentence of a run whose report cannot be written: that no report was written, and why.
std::string ReportNotWritten(const std::string& xmlFile, const std::error_code& error) {
  return env::GetText(env::kTextEvaluationFailedBecause, {CannotBeWritten(xmlFile, error)});
}

}  // namespace

std::int32_t clsEvaluation::GetOVTypistList(std::string_view directory, std::vector<std::string>& names) const {
  return evaluation::GetOVTypistList(directory, names);
}

bool clsEvaluation::GetLogFiles(logs::enumEvaluationType eEvaluationType, const OleDate& vFromDate,
                                const OleDate& vToDate, std::string_view sLogRootPath) {
  logFiles_.RemoveAll();
  logFiles_.FindLogFiles(eEvaluationType, vFromDate, vToDate, sLogRootPath);
  return logFiles_.Count() > 0;
}

EvaluationResult clsEvaluation::Evaluate(logs::enumEvaluationType eEvaluationType, const OleDate& vFromDate,
                                         const OleDate& vToDate, std::string_view sLogRootPath,
                                         std::string_view sXMLOutputFile) {
  using Ending = EvaluationResult::Ending;
  const std::string directory = env::AddBackslash(logs::GetFilePath(sXMLOutputFile));
  if (!env::DirExists(directory))
    return {Ending::NothingWritten, false, env::GetText(env::kTextNoDirectory, {directory})};
  const std::string xmlFile = directory + logs::GetFileName(sXMLOutputFile, true);
  const std::string stylesheetName = logs::GetFileName(sXMLOutputFile, false) + ".xsl";

  env::ProgressText("Create XML-File...");
  const std::string stylesheet = GetXSLText(eEvaluationType);
  if (stylesheet.empty()) return {Ending::NothingWritten, false, {}};
  // Known before the search, so the user does not wait for a run that cannot end well.
  const auto isADirectory = std::make_error_code(std::errc::is_a_directory);
  if (env::DirExists(directory + stylesheetName)) {
    return {Ending::NothingWritten, false, CannotBeWritten(directory + stylesheetName, isADirectory)};
  }
  if (env::DirExists(xmlFile)) return {Ending::ReportNotWritten, false, ReportNotWritten(xmlFile, isADirectory)};

  try {
    clsPersons persons;
    std::int32_t processed = 0;
    if (!CollectPersons(eEvaluationType, vFromDate, vToDate, sLogRootPath, persons, processed)) {
      // The part of a tree that went away is not the period's report: the last one stays.
      return {Ending::NothingWritten, false, logs::DescribeSearchFailure(*logFiles_.Failure())};
    }
    EvaluationResult result = WriteReport(persons, eEvaluationType, directory, xmlFile, stylesheetName, stylesheet);
    result.counted = result.ending == Ending::Written && processed > 0;
    return result;
  } catch (const std::bad_alloc&) {
    // The records go first, so that there is memory to say why.
    logFiles_.RemoveAll();
    return {Ending::ReportNotWritten, false,
            env::GetText(env::kTextEvaluationFailedBecause,
                         {env::DescribeCause(std::make_error_code(std::errc::not_enough_memory))})};
  }
}

bool clsEvaluation::DoEvaluation(logs::enumEvaluationType eEvaluationType, const OleDate& vFromDate,
                                 const OleDate& vToDate, std::string_view sLogRootPath,
                                 std::string_view sXMLOutputFile) {
  failureReason_.clear();
  const EvaluationResult result = Evaluate(eEvaluationType, vFromDate, vToDate, sLogRootPath, sXMLOutputFile);
  if (result.ending == EvaluationResult::Ending::ReportNotWritten) throw ReportWriteError(result.failure);
  failureReason_ = result.failure;
  return result.counted;
}

EvaluationResult clsEvaluation::WriteReport(const clsPersons& persons, logs::enumEvaluationType eEvaluationType,
                                            const std::string& directory, const std::string& xmlFile,
                                            const std::string& stylesheetName, const std::string& stylesheet) {
  using Ending = EvaluationResult::Ending;
  env::ProgressText("Create Data Rows...");
  // The stylesheet and the report replace their old files together, once both are complete:
  // a run that fails on the way leaves the last report and its stylesheet as they were. Both
  // are staged only now, so that a run cut short during the search leaves nothing behind.
  const platform::CodePage& codePage = platform::SystemCodePage();
  std::error_code error;
  platform::ReplacementSet files;
  if (!files.Stage(directory + stylesheetName, codePage.Encode(stylesheet), error)) {
    return {Ending::NothingWritten, false, CannotBeWritten(directory + stylesheetName, error)};
  }
  // The report goes to its file row by row: a run over many persons never holds it whole.
  const bool staged = files.Stage(
      xmlFile,
      [&](platform::TemporaryFile& file) {
        std::string text;
        AddDocumentHead(text, stylesheetName, title_, subTitle_);
        file.Append(codePage.Encode(text));
        for (std::int32_t i = 1; i <= persons.Count(); ++i)
          file.Append(codePage.Encode(GetDataRow(*persons.Item(i), i)));
        text.clear();
        AddSumRow(text, persons, eEvaluationType);
        AddDocumentFoot(text);
        file.Append(codePage.Encode(text));
        env::ProgressText("Write XML-File...");
      },
      error);
  if (staged && files.Commit(error)) return {Ending::Written, false, {}};
  return {Ending::ReportNotWritten, false, ReportNotWritten(xmlFile, error)};
}

bool clsEvaluation::CollectPersons(logs::enumEvaluationType eEvaluationType, const OleDate& vFromDate,
                                   const OleDate& vToDate, std::string_view sLogRootPath, clsPersons& persons,
                                   std::int32_t& processed) {
  const bool found = GetLogFiles(eEvaluationType, vFromDate, vToDate, sLogRootPath);
  if (logFiles_.Failure()) return false;
  if (found) {
    env::ProgressText("Create Output Data...");
    const RecordFilter filter(Criteria());
    const std::int32_t count = logFiles_.Count();
    for (std::int32_t i = 1; i <= count; ++i) {
      env::ProgressText("Progress Logfile " + std::to_string(i) + "/" + std::to_string(count));
      const auto record = logFiles_.Item(i);
      if (!filter.Matches(*record)) {
        // A filter on anything but the person keeps the person's row, with the counts of the
        // matching records (a blank name is never registered, so it has a row only with them).
        if (!filter.NamesPerson(eEvaluationType)) persons.Add(eEvaluationType, *record, true);
        continue;
      }
      ++processed;
      persons.Add(eEvaluationType, *record, false);
    }
  }
  env::ProgressText("Add rest...");
  AddRestPersons(eEvaluationType, persons);
  env::ProgressText("Sorting...");
  persons.Sort();
  return true;
}

void clsEvaluation::AddRestPersons(logs::enumEvaluationType eEvaluationType, clsPersons& persons) const {
  if (RecordFilter(Criteria()).NamesPerson(eEvaluationType)) return;
  const std::string directory = env::AddBackslash(netDictationPath_) + "_OVData";
  std::vector<std::string> names;
  if (eEvaluationType == logs::etByAuthor) {
    GetOVAuthorList(directory, names);
  } else if (eEvaluationType == logs::etByTypist) {
    GetOVTypistList(directory, names);
  } else {
    return;
  }
  logs::clsLogFile scratch;
  for (const auto& name : names) {
    if (persons.Exists(PersonKey(name))) continue;
    if (eEvaluationType == logs::etByAuthor) scratch.setDictationAuthor(name);
    else scratch.setDictationTypist(name);
    persons.Add(eEvaluationType, scratch, true);
  }
}

}  // namespace ovr::evaluation
