// The user control inside a recording host and form, at a fixed moment, with a small
// dictation tree and the output directory the host names; and waiting for the browser pane.
#pragma once

#include "env/startup_values.h"
#include "ovpi/action_names.h"
#include "plugin/connector.h"
#include "plugin/control/ctrlOVRoleStat.h"
#include "plugin/control/report_pane.h"
#include "support/recording_form.h"
#include "support/recording_message_box.h"
#include "support/scoped_settings.h"
#include "support/scoped_startup_values.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ovr::plugin::testing {

using namespace ovr::testing;

// The engine answers within a second; the limit only keeps a broken engine from hanging.
inline constexpr int kEngineTimeoutMilliseconds = 30000;

class Control : public ::testing::Test {
 public:
  explicit Control(platform::OleDate now = platform::OleDate::FromParts(2026, 11, 15, 10, 30))
      : clock(now) {
    host->Answer(std::string(ovpi::kGetLanguage), "7");
    host->Answer(std::string(ovpi::kGetSubLanguage), "0");
    host->Answer(std::string(ovpi::kGetNetworkOVMCFFile), dir / "network.ovmcf");
    host->Answer(std::string(ovpi::kGetLocalINIFile), dir / "local.ini");
    host->AnswerDirectory(ovpi::kDirectoryDictationTree, dir / "tree/");
    host->AnswerDirectory(ovpi::kDirectoryOutput, dir / "out/");
    connector->ApplicationStart(host);
  }

  ~Control() override { form->UnloadPlugInControl(connector); }

  // The form creates the control and initialises it, as on the main window's load.
  void StartUp() {
    host->ApplicationEvents()->RaiseWindowEvent({ovpi::weLoad, ovpi::wiMain, nullptr, nullptr, form});
    control = std::dynamic_pointer_cast<ctrlOVRoleStat>(form->control());
    ASSERT_NE(control, nullptr);
    control->show();
  }

  // Sets the free period in the pickers (the end picker's time is set by the run).
  void ChooseDays(const QDate& first, const QDate& last) {
    control->optEval[0]->click();
    control->dtpEvalStart->setDateTime(QDateTime(first, QTime(0, 0)));
    control->dtpEvalEnd->setDateTime(QDateTime(last, QTime(0, 0)));
  }

  // Clicks the run button and waits until the pane has shown what the run left in it.
  void RunAndWaitForThePane() {
    bool loaded = false;
    const auto connection = QObject::connect(control->wbEvaluation->View(), &QWebEngineView::loadFinished,
                                             [&](bool ok) { loaded = ok && control->wbEvaluation->View()->url().isLocalFile(); });
    control->cmdEvaluationOptions[0]->click();
    if (control->wbEvaluation->Location() != "about:blank") {
      EXPECT_TRUE(QTest::qWaitFor([&] { return loaded; }, kEngineTimeoutMilliseconds)) << "the report never loaded";
    }
    QObject::disconnect(connection);
  }

  // The text the pane shows.
  std::string PaneText() {
    std::string text;
    bool done = false;
    control->wbEvaluation->View()->page()->toPlainText([&](const QString& plain) {
      text = plain.toStdString();
      done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kEngineTimeoutMilliseconds));
    return text;
  }

  ScopedStartupValues startup;
  // The start-up puts regional settings in force; the locale says nothing, so that they follow
  // the host's language on every machine, and the next test gets the settings back.
  ScopedEnvironment lcAll{"LC_ALL", nullptr};
  ScopedEnvironment lcTime{"LC_TIME", nullptr};
  ScopedEnvironment lang{"LANG", "C.UTF-8"};
  ScopedRegionalSettings regional{platform::CurrentRegionalSettings()};
  ScopedClock clock;
  TempDir dir;
  ScopedRecordingMessageBox box;
  std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
  std::shared_ptr<Connector> connector = std::make_shared<Connector>();
  std::shared_ptr<RecordingForm> form = RecordingForm::Create(*host, [](std::string_view programId) {
    return programId == kControlProgramId ? std::make_shared<ctrlOVRoleStat>() : nullptr;
  });
  std::shared_ptr<ctrlOVRoleStat> control;
};

}  // namespace ovr::plugin::testing
