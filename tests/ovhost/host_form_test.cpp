// The form on its own: placing a control by program identifier and handing its widget back.
#include "ovhost/host_application.h"
#include "ovhost/host_form.h"
#include "fake_plugins.h"
#include "support/temp_dir.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace ovhost {
namespace {

using testing::FakePlugInJournal;
using testing::FakePlugInLibrary;

// Loads the fake library into a real loader and starts its connector with a host application, so
// the control's Init can ask the host for its language. The journal is cleared first because the
// same loaded instance, and so the same journal, is shared by every test.
class OvhostForm : public ::testing::Test {
 protected:
  // The body runs after every member, including journal_ declared last, has been initialised.
  OvhostForm() {
    journal_.Clear();
    loader_->LoadFile(FakePlugInLibrary());
    connector_ = loader_->Create("FakePlugIn.Connector").object.plugIn;
    connector_->ApplicationStart(application_);
  }

  QWidget* PlacedWidget(const std::shared_ptr<ovpi::IFormExtension>& control) const {
    return static_cast<QWidget*>(control->ControlWidget());
  }

  ovr::testing::TempDir dir_;
  std::shared_ptr<HostSettings> settings_ =
      std::make_shared<HostSettings>(QString::fromStdString(dir_ / "ovhost.ini"), QStringLiteral("/opt/ovhost"));
  std::shared_ptr<TraceLog> trace_ = std::make_shared<TraceLog>(settings_->TraceFile());
  std::shared_ptr<HostApplication> application_ =
      std::make_shared<HostApplication>(std::make_shared<HostActions>(settings_, trace_));
  std::shared_ptr<PlugInLoader> loader_ = std::make_shared<PlugInLoader>();
  std::unique_ptr<QWidget> area_ = std::make_unique<QWidget>();
  std::shared_ptr<HostForm> form_ = std::make_shared<HostForm>(area_.get(), loader_, trace_);
  std::shared_ptr<ovpi::IPlugin> connector_;
  // Names the same library file as the loader, so it reads the instance the loader loaded.
  FakePlugInJournal journal_{FakePlugInLibrary(), "FakePlugIn"};
};

TEST_F(OvhostForm, PlacesInitialisesAndHandsTheWidgetBack) {
  std::shared_ptr<ovpi::IFormExtension> control = form_->AddPlugInControl("FakePlugIn.Control", connector_);
  ASSERT_TRUE(control);
  const QPointer<QWidget> widget = PlacedWidget(control);
  EXPECT_EQ(widget->parentWidget(), area_.get());
  EXPECT_EQ(form_->ControlCount(), 1u);
  // No ovhost.ini is written, so the language answered is the host's default, 9.
  EXPECT_NE(journal_.Text().find("Init language 9"), std::string::npos);

  // Unloading takes the widget out of the area but leaves it to the control that owns it: the
  // widget lives while control is held and dies with the last reference.
  form_->UnloadPlugInControl(connector_);

  ASSERT_FALSE(widget.isNull()) << "the plug-in still holds the control";
  EXPECT_EQ(widget->parentWidget(), nullptr);
  EXPECT_EQ(form_->ControlCount(), 0u);
  control.reset();
  EXPECT_TRUE(widget.isNull()) << "the form must not keep the control";
}

TEST_F(OvhostForm, UnknownIdsAndObjectsThatAreNoControlGiveNothing) {
  // "FakePlugIn.Connector" creates a connector without a form extension, so it gives no control
  // just as an unknown identifier does.
  for (const char* id : {"Nobody.Control", "FakePlugIn.Connector"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(form_->AddPlugInControl(id, connector_));
  }
  EXPECT_EQ(form_->ControlCount(), 0u);
  EXPECT_TRUE(area_->findChildren<QWidget*>().isEmpty());
}

// A second request for the same connector replaces the first control: the old widget leaves the
// area and the count stays at one; UnloadAll releases what remains.
TEST_F(OvhostForm, AskingAgainReplacesTheControl) {
  const auto first = form_->AddPlugInControl("FakePlugIn.Control", connector_);
  const auto second = form_->AddPlugInControl("FakePlugIn.Control", connector_);

  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(form_->ControlCount(), 1u);
  EXPECT_EQ(PlacedWidget(first)->parentWidget(), nullptr);
  EXPECT_EQ(PlacedWidget(second)->parentWidget(), area_.get());
  form_->UnloadAll();
}

}  // namespace
}  // namespace ovhost
