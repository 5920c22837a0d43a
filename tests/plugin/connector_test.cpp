// The connector: its identity and stored values, the main window's events with their traces
// sent before the form is called, and following the host's language.
#include "plugin/connector.h"

#include "env/application_only_plugin.h"
#include "env/language.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "ovpi/action_names.h"
#include "support/recording_form.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace ovr::plugin {
namespace {

using testing::RecordingForm;
using testing::TestHost;

// The host is declared first because the form is created on it; the constructor starts the
// connector so it subscribes to the host's application events.
struct ConnectedPlugIn {
  std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
  std::shared_ptr<Connector> connector = std::make_shared<Connector>();
  std::shared_ptr<RecordingForm> form = RecordingForm::Create(*host);
  ConnectedPlugIn() { connector->ApplicationStart(host); }
  // Raises a window event on the main window unless told otherwise, carrying this form as the one
  // the connector must call.
  void Window(std::int32_t code, std::int32_t windowType = ovpi::wiMain) {
    host->ApplicationEvents()->RaiseWindowEvent({code, windowType, nullptr, nullptr, form});
  }
};

// A new connector has no application, empty texts and zero numbers; each setter keeps its value as
// given, a negative reference number too, while the name and version are fixed.
TEST(Connector, StartsEmptyAndKeepsWhatTheHostStores) {
  Connector connector;
  EXPECT_EQ(connector.Application(), nullptr);
  EXPECT_EQ(connector.PlugInDescription(), "");
  EXPECT_EQ(connector.PlugInControlName(), "");
  EXPECT_EQ(connector.PlugInControlContainerName(), "");
  EXPECT_EQ(connector.PlugInControlReferenceNumber(), 0);
  EXPECT_EQ(connector.PlugInControlTabNumber(), 0);
  connector.setPlugInDescription("Beschreibung");
  connector.setPlugInControlName("ctrl");
  connector.setPlugInControlContainerName("container");
  connector.setPlugInControlReferenceNumber(-5);
  connector.setPlugInControlTabNumber(3);
  EXPECT_EQ(connector.PlugInName(), "OVRoleStat");
  EXPECT_EQ(connector.PlugInDescription(), "Beschreibung");
  EXPECT_EQ(connector.PlugInControlName(), "ctrl");
  EXPECT_EQ(connector.PlugInControlContainerName(), "container");
  EXPECT_EQ(connector.PlugInControlReferenceNumber(), -5);
  EXPECT_EQ(connector.PlugInControlTabNumber(), 3);
  EXPECT_EQ(connector.PlugInVersion(), env::PlugInVersionText());
}

// The minor part is padded to two digits and the revision to four, the major part not at all: 2,
// 10, 7 gives "2.10.0007" and 12 stays "12".
TEST(Connector, FormatsTheFileVersionWithTwoAndFourDigits) {
  const struct {
    int major, minor, revision;
    const char* text;
  } cases[] = {{1, 3, 0, "1.03.0000"}, {1, 0, 0, "1.00.0000"}, {2, 10, 7, "2.10.0007"}, {12, 34, 5678, "12.34.5678"}};
  for (const auto& c : cases) EXPECT_EQ(env::FormatFileVersion(c.major, c.minor, c.revision), c.text);
}

// Both unload codes trace the same text; tracesBefore of one shows the single trace was sent
// before the form's call, and both name the connector as sender.
TEST(Connector, AnswersTheMainWindowsEventsTracingFirst) {
  const struct {
    std::int32_t code;
    const char* trace;
    const char* call;
  } cases[] = {
      {ovpi::weLoad, "Get wiMain:weLoad. Add Control to Window.", "AddPlugInControl OVRoleStat.ctrlOVRoleStat"},
      {ovpi::weQueryUnload, "Get wiMain:weQueryUnload.", "UnloadPlugInControl"},
      {ovpi::weQueryUnloadAlternative, "Get wiMain:weQueryUnload.", "UnloadPlugInControl"},
      {ovpi::weResize, "Get wiMain:weResize. Resize Control.", "ResizePlugInControl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trace);
    // A fresh plug-in for each case, so the counts of traces and calls start from zero.
    ConnectedPlugIn plugIn;
    plugIn.Window(c.code);
    ASSERT_EQ(plugIn.host->traces().size(), 1u);
    EXPECT_EQ(plugIn.host->traces()[0].text, c.trace);
    EXPECT_EQ(plugIn.host->traces()[0].sender, plugIn.connector.get());
    ASSERT_EQ(plugIn.form->calls().size(), 1u);
    EXPECT_EQ(plugIn.form->calls()[0].name, c.call);
    EXPECT_EQ(plugIn.form->calls()[0].plugIn, plugIn.connector.get());
    EXPECT_EQ(plugIn.form->calls()[0].tracesBefore, 1u);
  }
}

// Window events count only for the main window type and only with load, query unload or resize
// codes; action events whose text is not the language command are ignored too, so nothing is
// traced, asked of the host or called on the form.
TEST(Connector, IgnoresOtherWindowsAndOtherEvents) {
  ConnectedPlugIn plugIn;
  for (const std::int32_t windowType : {0, 2, 3}) {
    for (const std::int32_t code : {ovpi::weLoad, ovpi::weQueryUnload, ovpi::weResize}) plugIn.Window(code, windowType);
  }
  for (const std::int32_t code : {0, 2, 3, 7}) plugIn.Window(code);
  plugIn.host->ApplicationEvents()->RaiseActionEvent({1, ovpi::wiMain, "UPDATE"});
  plugIn.host->ApplicationEvents()->RaiseActionEvent({2, ovpi::wiMain, "LANGUAGES"});
  EXPECT_TRUE(plugIn.host->traces().empty());
  EXPECT_TRUE(plugIn.host->actions().empty());
  EXPECT_TRUE(plugIn.form->calls().empty());
}

// This form was created without a way to make controls, so the load cannot create one and the host
// records the plug-in's name as failed.
TEST(Connector, ReportsAControlTheFormCouldNotCreate) {
  ConnectedPlugIn plugIn;
  plugIn.Window(ovpi::weLoad);
  EXPECT_EQ(plugIn.host->failedControls(), std::vector<std::string>{"OVRoleStat"});
}

// The language command is matched without regard to case and here also on window type zero; it
// asks the host for the language and then the sub-language, with no parameters, and the answers
// decide the texts: 7 shows "Auswerten", 9 "Evaluate".
TEST(Connector, FollowsTheHostsLanguageInAnyCase) {
  ConnectedPlugIn plugIn;
  plugIn.host->Answer(std::string(ovpi::kGetLanguage), "7");
  plugIn.host->Answer(std::string(ovpi::kGetSubLanguage), "2");
  plugIn.host->ApplicationEvents()->RaiseActionEvent({2, ovpi::wiMain, "language"});
  ASSERT_EQ(plugIn.host->ActionNames(), (std::vector<std::string>{"PI_GetLanguage", "PI_GetSubLanguage"}));
  for (const auto& action : plugIn.host->actions()) {
    EXPECT_TRUE(action.parameters.empty());
    EXPECT_EQ(action.sender, plugIn.connector.get());
  }
  EXPECT_EQ(env::Startup().languageId, 7);
  EXPECT_EQ(env::Startup().subLanguageId, 2);
  EXPECT_EQ(env::GetText(env::kTextEvaluateButton), "Auswerten");

  plugIn.host->Answer(std::string(ovpi::kGetLanguage), "9");
  plugIn.host->Answer(std::string(ovpi::kGetSubLanguage), "0");
  plugIn.host->ApplicationEvents()->RaiseActionEvent({2, 0, "Language"});
  EXPECT_EQ(env::Startup().languageId, 9);
  EXPECT_EQ(env::GetText(env::kTextEvaluateButton), "Evaluate");
}

// The subscription must not keep the connector alive: once the test drops its pointer the host has
// no subscribers left, and a load reaches no one.
TEST(Connector, StopsListeningWhenTheHostDropsIt) {
  ConnectedPlugIn plugIn;
  plugIn.connector.reset();
  plugIn.Window(ovpi::weLoad);
  EXPECT_TRUE(plugIn.host->traces().empty());
  EXPECT_EQ(plugIn.host->ApplicationEvents()->SubscriberCount(), 0u);
}

}  // namespace
}  // namespace ovr::plugin
