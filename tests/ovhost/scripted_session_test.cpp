// ovhost as started from a script: a scripted session on the real plug-in that evaluates and
// then saves the report's page, spreadsheet file and PDF from the File menu, each beside the
// report under its name, without a dialog; and an action name that is none.
#include "support/temp_dir.h"
#include "this_month_tree.h"

#include <QProcess>
#include <gmock/gmock.h>

#include <filesystem>

namespace ovhost::testing {
namespace {

using ::testing::HasSubstr;
using ovr::testing::ReadFile;

struct Finished {
  int exitCode;
  std::string output;  // stdout and stderr
};

Finished RunOvhost(const QStringList& arguments) {
  QProcess ovhost;
  ovhost.setProcessChannelMode(QProcess::MergedChannels);
  ovhost.start(QStringLiteral(OVHOST_PROGRAM), arguments);
  // Only a guard against a session that hangs: the session itself ends on its own watchdog.
  EXPECT_TRUE(ovhost.waitForFinished(300000));
  return {ovhost.exitCode(), ovhost.readAll().toStdString()};
}

class OvhostScriptedSession : public ::testing::Test {
 protected:
  OvhostScriptedSession() {
    GenerateThisMonthsTree(dir_ / "tree");
    settings_ = dir_.WriteFile("ovhost.ini", "[Language]\nId=9\n\n[Directories]\nDictationTree=tree\nOutput=out\n"
                                             "PlugIns=" + std::filesystem::path(OVHOST_REAL_PLUGIN).parent_path().string() +
                                             "\n\n[Files]\nLocalINI=OV.ini\nTrace=trace.log\n");
  }

  ovr::testing::TempDir dir_;
  std::string settings_;
};

TEST_F(OvhostScriptedSession, SavesThePageSpreadsheetAndPdfBesideTheReport) {
  const Finished run = RunOvhost({"--settings", QString::fromStdString(settings_), "--click", "cmdEvaluationOptions_0",
                                  "--action", "save-page", "--action", "export-spreadsheet", "--action", "save-pdf"});

  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::filesystem::path report;
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / "out")) {
    if (entry.path().extension() == ".xml") report = entry.path();
  }
  ASSERT_FALSE(report.empty()) << run.output;
  const auto beside = [&report](const char* extension) { return ReadFile(std::filesystem::path(report).replace_extension(extension).string()); };
  EXPECT_THAT(beside(".html"), HasSubstr("</table>"));
  EXPECT_THAT(beside(".csv"), HasSubstr("\n"));
  const std::string pdf = beside(".pdf");
  EXPECT_TRUE(pdf.starts_with("%PDF-")) << pdf.substr(0, 100);
  EXPECT_THAT(pdf, HasSubstr("/Type /Page"));
  // The status bar told each file by its kind; the trace keeps what it told.
  const std::string trace = ReadFile(dir_ / "trace.log");
  for (const char* notice : {"Page written: ", "Spreadsheet file written: ", "PDF written: "}) {
    EXPECT_THAT(trace, HasSubstr(notice + report.parent_path().string())) << notice;
  }
}

TEST_F(OvhostScriptedSession, UnknownActionIsAUsageErrorNamingTheActions) {
  const Finished run = RunOvhost({"--settings", QString::fromStdString(settings_), "--action", "save-everything"});

  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, HasSubstr("unknown action save-everything; the actions are save-page, save-pdf, "
                                    "export-spreadsheet, open-folder, insights"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out"));
}

}  // namespace
}  // namespace ovhost::testing
