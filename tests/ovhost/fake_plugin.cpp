// A tiny plug-in library for the host's tests, built several times under different names
// (FAKE_NAME). Its connector places its control on the main window's load (asking for the
// program identifier FAKE_REQUESTED_CONTROL), resizes it and unloads it as a plug-in should;
// its control is a plain widget that listens to the form's events and, asked for a report's
// page, PDF or spreadsheet file, writes Fake.html, Fake.pdf or Fake.csv into the output
// directory and names it to the host (unless a file "no report shown" lies there). Both write what they
// receive into a journal, which the tests read through <Name>_Journal. Its program identifiers
// are those of the plug-in FAKE_CLAIMS (FAKE_NAME itself, unless it claims another's). With
// FAKE_CREATE_REFUSES set, Create hands out nothing.
#include "ovpi/action_names.h"
#include "ovpi/plugin_library.h"

#include <QWidget>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#define FAKE_JOIN2(a, b) a##_##b
#define FAKE_JOIN(a, b) FAKE_JOIN2(a, b)
#define FAKE_ENTRY(entry) FAKE_JOIN(FAKE_NAME, entry)
#define FAKE_TEXT2(x) #x
#define FAKE_TEXT(x) FAKE_TEXT2(x)

namespace {

constexpr const char* kName = FAKE_TEXT(FAKE_NAME);
const std::string kConnectorId = std::string(FAKE_TEXT(FAKE_CLAIMS)) + ".Connector";
const std::string kControlId = std::string(FAKE_TEXT(FAKE_CLAIMS)) + ".Control";

std::string& Journal() {
  static std::string journal;
  return journal;
}

void Record(const std::string& line) { Journal() += line + '\n'; }

bool& FailOnUpdate() {
  static bool fail = false;
  return fail;
}

std::string Described(const ovpi::ActionEvent& event) {
  return std::to_string(event.eEventCode) + ' ' + std::to_string(event.eWindowType) + ' ' + event.sKey;
}

class FakeControl : public ovpi::IFormExtension {
 public:
  FakeControl() : widget_(std::make_unique<QWidget>()) {
    widget_->setObjectName(QString::fromLatin1(kName) + QStringLiteral(".ControlWidget"));
    Record("control created");
  }
  ~FakeControl() override { Record("control destroyed"); }

  // Holds the form as a real control does, so that the host has to break the cycle.
  void Init(const std::shared_ptr<ovpi::icPlugin>& plugIn, const std::shared_ptr<ovpi::icExtendableForm>& form) override {
    form_ = form;
    plugIn_ = plugIn;
    subscription_ = form->FormEvents()->Subscribe({[this](const ovpi::ActionEvent& event) { OnFormAction(event); }, {}});
    ovpi::Parameters none;
    std::string language;
    plugIn->Application()->PlugInActions()->ExecuteAction(plugIn, "PI_GetLanguage", none, language);
    Record("Init language " + language);
    form->PlugInControlInitialized(plugIn);
  }

  void* ControlWidget() override { return widget_.get(); }

 private:
  void OnFormAction(const ovpi::ActionEvent& event) {
    Record("form action " + Described(event));
    if (FailOnUpdate() && event.sKey == "UPDATE") throw std::runtime_error("the fake update failed");
    if (event.eEventCode != ovpi::aeCommand) return;
    if (event.sKey == ovpi::kKeySavePage) WriteReportFile(".html", "<html><body><h1>Fake report</h1></body></html>\n");
    if (event.sKey == ovpi::kKeySavePdf) WriteReportFile(".pdf", "%PDF-1.4 fake\n");
    if (event.sKey == ovpi::kKeyExportSpreadsheet) WriteReportFile(".csv", "Name;Lines\nfake;1\n");
  }

  void WriteReportFile(const std::string& extension, const std::string& content) {
    ovpi::Parameters directory{ovpi::kDirectoryOutput};
    std::string output;
    plugIn_->Application()->PlugInActions()->ExecuteAction(plugIn_, "PI_GetDirectory", directory, output);
    if (std::filesystem::exists(std::filesystem::path(output) / "no report shown")) return;
    const std::string path = (std::filesystem::path(output) / ("Fake" + extension)).string();
    std::ofstream(path, std::ios::binary) << content;
    ovpi::Parameters written{path};
    std::string ignored;
    plugIn_->Application()->PlugInActions()->ExecuteAction(plugIn_, ovpi::kDocumentWritten, written, ignored);
  }

  std::unique_ptr<QWidget> widget_;
  std::shared_ptr<ovpi::icExtendableForm> form_;
  std::shared_ptr<ovpi::icPlugin> plugIn_;
  ovpi::Subscription subscription_;
};

class FakeConnector : public ovpi::IPlugin, public std::enable_shared_from_this<FakeConnector> {
 public:
  void ApplicationStart(const std::shared_ptr<ovpi::cApplication>& application) override {
    Record("ApplicationStart");
    application_ = application;
    subscription_ = application->ApplicationEvents()->Subscribe(
        {[](const ovpi::ActionEvent& event) { Record("application action " + Described(event)); },
         [this](const ovpi::WindowEvent& event) { OnWindowEvent(event); }});
  }
  std::shared_ptr<ovpi::cApplication> Application() override { return application_; }
  void setPlugInDescription(std::string_view description) override { description_ = description; }
  std::string PlugInName() override { return kName; }
  std::string PlugInVersion() override { return "1.02.0003"; }
  std::string PlugInDescription() override { return description_; }
  std::string PlugInControlContainerName() override { return {}; }
  void setPlugInControlContainerName(std::string_view) override {}
  std::string PlugInControlName() override { return {}; }
  void setPlugInControlName(std::string_view) override {}
  std::int32_t PlugInControlReferenceNumber() override { return 0; }
  void setPlugInControlReferenceNumber(std::int32_t) override {}
  std::int32_t PlugInControlTabNumber() override { return 0; }
  void setPlugInControlTabNumber(std::int32_t) override {}

 private:
  void OnWindowEvent(const ovpi::WindowEvent& event) {
    Record("window event " + std::to_string(event.eWindowType) + ' ' + std::to_string(event.eEventCode));
    if (event.eWindowType != ovpi::wiMain || !event.extendableForm) return;
    const auto self = shared_from_this();
    switch (event.eEventCode) {
      case ovpi::weLoad:
        if (!event.extendableForm->AddPlugInControl(FAKE_REQUESTED_CONTROL, self)) {
          application_->PlugInControlFailed(kName);
        }
        break;
      case ovpi::weQueryUnload:
        event.extendableForm->UnloadPlugInControl(self);
        break;
      case ovpi::weResize:
        event.extendableForm->ResizePlugInControl(self);
        break;
      default:
        break;
    }
  }

  std::shared_ptr<ovpi::cApplication> application_;
  ovpi::Subscription subscription_;
  std::string description_;
};

}  // namespace

extern "C" {

const char* const* FAKE_ENTRY(ProgramIds)(std::int32_t* count) noexcept {
  static const char* const ids[] = {kConnectorId.c_str(), kControlId.c_str()};
  *count = 2;
  return ids;
}

void FAKE_ENTRY(FileVersion)(std::int32_t* major, std::int32_t* minor, std::int32_t* revision) noexcept {
  *major = 1;
  *minor = 2;
  *revision = 3;
}

ovpi::PlugInObject* FAKE_ENTRY(Create)(const char* programId) noexcept {
  if (FAKE_CREATE_REFUSES || programId == nullptr) return nullptr;
  try {
    auto object = std::make_unique<ovpi::PlugInObject>();
    if (programId == kConnectorId) object->plugIn = std::make_shared<FakeConnector>();
    if (programId == kControlId) object->formExtension = std::make_shared<FakeControl>();
    if (!object->plugIn && !object->formExtension) return nullptr;
    return object.release();
  } catch (...) {
    return nullptr;
  }
}

void FAKE_ENTRY(Release)(ovpi::PlugInObject* object) noexcept { std::unique_ptr<ovpi::PlugInObject> owned(object); }

// For the tests only.
const char* FAKE_ENTRY(Journal)() noexcept { return Journal().c_str(); }
void FAKE_ENTRY(ClearJournal)() noexcept { Journal().clear(); }
void FAKE_ENTRY(SetFailOnUpdate)(int fail) noexcept { FailOnUpdate() = fail != 0; }
}
