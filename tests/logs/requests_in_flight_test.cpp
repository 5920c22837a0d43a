// The number of file requests the log search keeps in flight: the process's own setting, else
// the host's, else the default; a host setting that is no such number is named in one warning a
// run, and the default holds.
#include "logs/requests_in_flight.h"

#include "env/language.h"
#include "env/startup_values.h"
#include "env/warnings.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovr::logs {
namespace {

class RequestsInFlightSetting : public ::testing::Test {
 protected:
  RequestsInFlightSetting() { env::SetLanguage(9, 0); }
  ~RequestsInFlightSetting() override {
    SetRequestsInFlight(0);
    env::ForgetWarnings();
  }

  // What a search would take with the host's text, fresh in a run.
  int Taken(const std::string& text) {
    host->clear();
    env::ForgetWarnings();
    host->AnswerSetting(std::string(kRequestsInFlightSetting), text);
    return RequestsInFlight();
  }

  std::vector<std::string> Traces() {
    std::vector<std::string> texts;
    for (const auto& trace : host->traces()) texts.push_back(trace.text);
    return texts;
  }

  testing::ScopedTestHost host;
};

TEST_F(RequestsInFlightSetting, TakesAWholeNumberFromOneToTheMostFromTheHost) {
  const struct {
    const char* text;
    int requests;
  } cases[] = {{"1", 1}, {"64", 64}, {"256", 256}, {"032", 32}, {" 8 ", 8}};
  for (const auto& c : cases) {
    EXPECT_EQ(Taken(c.text), c.requests) << c.text;
    EXPECT_EQ(Traces(), std::vector<std::string>{}) << c.text;
  }
}

TEST_F(RequestsInFlightSetting, KeepsTheDefaultForAnythingElseAndSaysSoOnceARun) {
  for (const char* text : {"0", "257", "x", "12abc", "-4", "+4", "0x10", "1.5", "4 8", "99999999999"}) {
    EXPECT_EQ(Taken(text), kDefaultRequestsInFlight) << text;
    EXPECT_EQ(RequestsInFlight(), kDefaultRequestsInFlight) << text;
    EXPECT_EQ(Traces(), std::vector<std::string>{"WARNING: The setting RequestsInFlight has the value \"" +
                                                 std::string(text) +
                                                 "\", which is not a whole number from 1 to 256; the default 32 "
                                                 "is used."})
        << text;
  }
  env::SetLanguage(7, 0);
  Taken("viele");
  EXPECT_EQ(Traces(), std::vector<std::string>{"WARNING: Die Einstellung RequestsInFlight hat den Wert „viele“, keine "
                                               "ganze Zahl von 1 bis 256; es gilt der Standardwert 32."});
}

TEST_F(RequestsInFlightSetting, KeepsTheDefaultSilentlyWhereNothingIsSet) {
  EXPECT_EQ(Taken(""), kDefaultRequestsInFlight);
  host->clear();
  env::Startup().plugIn = nullptr;
  EXPECT_EQ(RequestsInFlight(), kDefaultRequestsInFlight) << "without a host";
  env::Startup().plugIn = host.plugIn();
  EXPECT_EQ(Traces(), std::vector<std::string>{});
}

// A number the process set (a benchmark, a test) is not the host's to change.
TEST_F(RequestsInFlightSetting, TheProcessSettingComesBeforeTheHosts) {
  host->AnswerSetting(std::string(kRequestsInFlightSetting), "64");
  SetRequestsInFlight(4);
  EXPECT_EQ(RequestsInFlight(), 4);
  SetRequestsInFlight(1000);
  EXPECT_EQ(RequestsInFlight(), kMostRequestsInFlight);
  EXPECT_TRUE(host->actions().empty());
  SetRequestsInFlight(0);
  EXPECT_EQ(RequestsInFlight(), 64);
}

}  // namespace
}  // namespace ovr::logs
