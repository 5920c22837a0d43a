// A host form for tests: records every call a plug-in makes of it, in order, with the number
// of host traces written before it, and creates controls through a factory the test gives.
#pragma once

#include "ovpi/interfaces.h"
#include "support/test_host.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ovr::testing {

class RecordingForm : public ovpi::icExtendableForm {
 public:
  struct Call {
    std::string name;  // "AddPlugInControl OVRoleStat.ctrlOVRoleStat", "UnloadPlugInControl", ...
    const ovpi::icPlugin* plugIn = nullptr;
    std::size_t tracesBefore = 0;  // host traces written when the call came
  };
  using ControlFactory = std::function<std::shared_ptr<ovpi::IFormExtension>(std::string_view programId)>;

  explicit RecordingForm(const TestHost& host, ControlFactory factory = {}) : host_(host), factory_(std::move(factory)) {}

  std::shared_ptr<ovpi::IFormExtension> AddPlugInControl(std::string_view programId,
                                                         const std::shared_ptr<ovpi::icPlugin>& plugIn) override {
    Record("AddPlugInControl " + std::string(programId), plugIn);
    control_ = factory_ ? factory_(programId) : nullptr;
    if (control_) control_->Init(plugIn, self_.lock());
    return control_;
  }
  std::shared_ptr<ovpi::EventSource> FormEvents() override { return events_; }
  void UnloadPlugInControl(const std::shared_ptr<ovpi::icPlugin>& plugIn) override {
    Record("UnloadPlugInControl", plugIn);
    control_.reset();
  }
  void ResizePlugInControl(const std::shared_ptr<ovpi::icPlugin>& plugIn) override { Record("ResizePlugInControl", plugIn); }
  void PlugInControlInitialized(const std::shared_ptr<ovpi::icPlugin>& plugIn) override {
    Record("PlugInControlInitialized", plugIn);
  }

  // The form hands itself to the controls it initialises.
  static std::shared_ptr<RecordingForm> Create(const TestHost& host, ControlFactory factory = {}) {
    auto form = std::make_shared<RecordingForm>(host, std::move(factory));
    form->self_ = form;
    return form;
  }

  const std::vector<Call>& calls() const { return calls_; }
  const std::shared_ptr<ovpi::IFormExtension>& control() const { return control_; }
  ovpi::EventSource& events() { return *events_; }

 private:
  void Record(std::string name, const std::shared_ptr<ovpi::icPlugin>& plugIn) {
    calls_.push_back({std::move(name), plugIn.get(), host_.traces().size()});
  }

  const TestHost& host_;
  ControlFactory factory_;
  std::weak_ptr<RecordingForm> self_;
  std::shared_ptr<ovpi::IFormExtension> control_;
  std::shared_ptr<ovpi::EventSource> events_ = std::make_shared<ovpi::EventSource>();
  std::vector<Call> calls_;
};

}  // namespace ovr::testing
