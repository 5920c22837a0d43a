// A connector double for tests that need a sender with a name.
#pragma once

#include "ovpi/interfaces.h"

#include <gmock/gmock.h>

namespace ovhost::testing {

// gMock double of ovpi::IPlugin in which every override is a mock method; until a test gives a
// method an action, a call returns the default value of its type, such as an empty string, 0 or a
// null shared_ptr.
class MockPlugIn : public ovpi::IPlugin {
 public:
  MOCK_METHOD(void, ApplicationStart, (const std::shared_ptr<ovpi::cApplication>&), (override));
  MOCK_METHOD(std::shared_ptr<ovpi::cApplication>, Application, (), (override));
  MOCK_METHOD(void, setPlugInDescription, (std::string_view), (override));
  MOCK_METHOD(std::string, PlugInName, (), (override));
  MOCK_METHOD(std::string, PlugInVersion, (), (override));
  MOCK_METHOD(std::string, PlugInDescription, (), (override));
  MOCK_METHOD(std::string, PlugInControlContainerName, (), (override));
  MOCK_METHOD(void, setPlugInControlContainerName, (std::string_view), (override));
  MOCK_METHOD(std::string, PlugInControlName, (), (override));
  MOCK_METHOD(void, setPlugInControlName, (std::string_view), (override));
  MOCK_METHOD(std::int32_t, PlugInControlReferenceNumber, (), (override));
  MOCK_METHOD(void, setPlugInControlReferenceNumber, (std::int32_t), (override));
  MOCK_METHOD(std::int32_t, PlugInControlTabNumber, (), (override));
  MOCK_METHOD(void, setPlugInControlTabNumber, (std::int32_t), (override));
};

// A connector that calls itself `name` and expects nothing else.
inline std::shared_ptr<::testing::NiceMock<MockPlugIn>> NamedPlugIn(const std::string& name) {
  // NiceMock lets calls that no test expects pass without warnings, returning those defaults.
  auto plugIn = std::make_shared<::testing::NiceMock<MockPlugIn>>();
  // ON_CALL sets only a default action and no expectation, so PlugInName may be called any number
  // of times, including never, and each call returns the stored copy of name.
  ON_CALL(*plugIn, PlugInName()).WillByDefault(::testing::Return(name));
  return plugIn;
}

}  // namespace ovhost::testing
