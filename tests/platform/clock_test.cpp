// The clock a run starts with: OVROLESTAT_NOW's moment when it names one, else the system's.
#include "platform/clock.h"

#include "support/scoped_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace ovr::platform {
namespace {

// The starting clock's moment, together with whatever setting up that clock wrote to standard
// error.
struct Reading {
  OleDate now;
  std::string warning;
};

// The starting clock under `setting`, read as a run would; the tests' own clock put back after.
Reading StartingClockUnder(const char* setting) {
  Reading reading;
  {
    // The variable is set only inside this block. The second SetClock({}) therefore reads the
    // test's own environment again, so the next test is not left on a stopped clock.
    const ovr::testing::ScopedEnvironment variable("OVROLESTAT_NOW", setting);
    ::testing::internal::CaptureStderr();
    // An empty function installs the starting clock, which reads OVROLESTAT_NOW at this point.
    // That is why stderr is captured around this call alone.
    SetClock({});
    reading.warning = ::testing::internal::GetCapturedStderr();
    reading.now = OleDate::Now();
  }
  SetClock({});
  return reading;
}

TEST(StartingClock, StopsAtTheMomentTheEnvironmentNames) {
  const Reading reading = StartingClockUnder("2026-12-01T09:30:05");
  EXPECT_EQ(reading.now, OleDate::FromParts(2026, 12, 1, 9, 30, 5));
  EXPECT_EQ(reading.warning, "");
  // Stopped: every reading gives the same moment.
  const ovr::testing::ScopedEnvironment variable("OVROLESTAT_NOW", "2026-12-01T09:30:05");
  SetClock({});
  EXPECT_EQ(OleDate::Now(), OleDate::Now());
  EXPECT_EQ(OleDate::Now(), reading.now);
  // A clock set explicitly takes over from the environment's moment. The following SetClock({})
  // shows that the stopped moment comes back afterwards.
  SetClock([] { return OleDate::FromParts(2000, 1, 1); });
  EXPECT_EQ(OleDate::Now(), OleDate::FromParts(2000, 1, 1)) << "a clock set by a host or a test goes first";
  SetClock({});
  EXPECT_EQ(OleDate::Now(), reading.now);
}

TEST(StartingClock, FollowsTheSystemWithoutAMomentOrWithOneItCannotRead) {
  // Unset, empty, a space instead of T, a time without seconds, 30 February, hour 24, a zone
  // suffix, a leading blank with a one-digit day, and a signed hour must all fall back to the
  // system time.
  for (const char* setting : {static_cast<const char*>(nullptr), "", "2026-12-01 09:30:05", "2026-12-01T09:30",
                              "2026-02-30T09:30:05", "2026-12-01T24:00:00", "2026-12-01T09:30:05Z", " 2026-12-1T09:30:05",
                              "2026-12-01T+9:30:05"}) {
    SCOPED_TRACE(setting ? setting : "(unset)");
    const OleDate before = SystemNow();
    const Reading reading = StartingClockUnder(setting);
    const OleDate after = SystemNow();
    EXPECT_GE(reading.now, before);
    EXPECT_LE(reading.now, after);
    // A warning is expected only when the variable holds text; an empty value counts as naming no
    // moment. The warning must quote the setting exactly as given.
    const bool named = setting != nullptr && *setting != '\0';
    EXPECT_EQ(reading.warning.empty(), !named) << reading.warning;
    if (named) {
      EXPECT_NE(reading.warning.find(std::string("OVROLESTAT_NOW: \"") + setting + "\""), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace ovr::platform
