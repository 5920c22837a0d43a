// Warnings and failure causes: a warning reaches the host's trace marked for the user, once
// per run; the known causes of failed file accesses and of memory running out are said in
// the user's language.
#include "env/failure_causes.h"
#include "env/language.h"
#include "env/progress.h"
#include "env/startup_values.h"
#include "env/warnings.h"
#include "ovpi/action_names.h"
#include "ovpi/language_ids.h"
#include "platform/registry.h"
#include "platform/settings_target.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

namespace ovr::env {
namespace {

// The trace texts are collected in the order the host received them.
std::vector<std::string> TraceTexts(const testing::TestHost& host) {
  std::vector<std::string> texts;
  for (const auto& trace : host.traces()) texts.push_back(trace.text);
  return texts;
}

// The third call repeats the first text and is dropped, and each text that is sent gains the
// "WARNING: " prefix. After ProgressInit starts a new run, the same text goes out again, which
// brings the count to three.
TEST(Warnings, ReachTheHostTraceMarkedAndOncePerRun) {
  testing::ScopedTestHost host;
  // ForgetWarnings clears the texts already sent, so warnings from earlier tests in this process
  // cannot hide these.
  ForgetWarnings();
  Warn("the directory /x/ cannot be read");
  Warn("the file /y cannot be read");
  Warn("the directory /x/ cannot be read");
  EXPECT_EQ(TraceTexts(host.host()), (std::vector<std::string>{"WARNING: the directory /x/ cannot be read",
                                                               "WARNING: the file /y cannot be read"}));
  for (const auto& trace : host->traces()) EXPECT_EQ(trace.sender, host.plugIn().get());
  // A new run may meet the same problem again, and says so again.
  ProgressInit(0, 1, 0, "Initialize...");
  Warn("the directory /x/ cannot be read");
  EXPECT_EQ(host->traces().size(), 3u);
  EXPECT_EQ(host->traces().back().text, "WARNING: the directory /x/ cannot be read");
}

// Unlike the progress calls, Warn throws neither when there is no plug-in nor when the plug-in's
// application is null.
TEST(Warnings, NeverEndTheRunWithoutAHost) {
  testing::ScopedTestHost host;
  ForgetWarnings();
  Startup().plugIn = nullptr;
  EXPECT_NO_THROW(Warn("nobody hears this"));
  Startup().plugIn = host.plugIn();
  host.plugIn()->ApplicationStart(nullptr);
  EXPECT_NO_THROW(Warn("nor this"));
}

// Each cause is checked in both languages. Different errors can share one text: ENOSPC and EDQUOT
// both read "the disk is full", and EACCES and EPERM both read "access is denied". The same errno
// is recognized in both the system and the generic category. FileKindError values and code 1 of
// RegistryFileCategory are accepted as error codes too.
TEST(FailureCauses, SayTheKnownCausesInTheUsersLanguage) {
  struct Case {
    std::error_code error;
    const char* english;
    const char* german;
  } cases[] = {
      {std::make_error_code(std::errc::no_space_on_device), "the disk is full", "der Datenträger ist voll"},
      {{EDQUOT, std::generic_category()}, "the disk is full", "der Datenträger ist voll"},
      {{EACCES, std::system_category()}, "access is denied", "der Zugriff wird verweigert"},
      {std::make_error_code(std::errc::operation_not_permitted), "access is denied", "der Zugriff wird verweigert"},
      {std::make_error_code(std::errc::filename_too_long), "the name is too long", "der Name ist zu lang"},
      {std::make_error_code(std::errc::is_a_directory), "a directory has this name",
       "ein Verzeichnis trägt diesen Namen"},
      {std::make_error_code(std::errc::read_only_file_system), "the file system is read-only",
       "das Dateisystem ist schreibgeschützt"},
      {std::make_error_code(std::errc::not_enough_memory), "there is not enough memory",
       "der Arbeitsspeicher reicht nicht aus"},
      {{1, platform::RegistryFileCategory()}, "the file is not in the expected format",
       "die Datei hat nicht das erwartete Format"},
      {std::make_error_code(std::errc::not_connected), "the connection to the file server is broken",
       "die Verbindung zum Dateiserver ist unterbrochen"},
      {{EIO, std::system_category()}, "an input/output error occurred", "ein Ein-/Ausgabefehler ist aufgetreten"},
      {{ESTALE, std::generic_category()}, "the file server no longer knows the file or directory (stale file handle)",
       "der Dateiserver kennt die Datei oder das Verzeichnis nicht mehr (veralteter Verweis)"},
      {std::make_error_code(std::errc::no_such_file_or_directory), "there is no such file or directory",
       "die Datei oder das Verzeichnis ist nicht vorhanden"},
      {{ELOOP, std::system_category()}, "too many symbolic links in a row (perhaps a loop)",
       "zu viele symbolische Verknüpfungen hintereinander (vielleicht eine Schleife)"},
      {platform::FileKindError::kFifo, "a FIFO has this name", "ein FIFO trägt diesen Namen"},
      {platform::FileKindError::kSocket, "a socket has this name", "ein Socket trägt diesen Namen"},
      {platform::FileKindError::kCharacterDevice, "a device has this name", "ein Gerät trägt diesen Namen"},
      {platform::FileKindError::kBlockDevice, "a device has this name", "ein Gerät trägt diesen Namen"},
  };
  for (const auto& c : cases) {
    // The language is set again for each case, because the German check at the end of the previous
    // case leaves German in force.
    SetLanguage(ovpi::kEnglishLanguageId, 0);
    EXPECT_EQ(DescribeCause(c.error), c.english) << c.error.message();
    SetLanguage(ovpi::kGermanLanguageId, 0);
    EXPECT_EQ(DescribeCause(c.error), c.german) << c.error.message();
  }
  // Going back to English here means the run ends with English set, and it makes the fallback
  // below compare against the platform text.
  SetLanguage(ovpi::kEnglishLanguageId, 0);
  // Any other cause keeps the platform's description.
  EXPECT_EQ(DescribeCause(std::make_error_code(std::errc::cross_device_link)), std::strerror(EXDEV));
}

// Running out of memory gets a full sentence in the user's language, while any other exception
// passes its own what() text through unchanged.
TEST(FailureCauses, SayThatMemoryRanOutAndOtherErrorsAsThemselves) {
  SetLanguage(ovpi::kEnglishLanguageId, 0);
  EXPECT_EQ(DescribeFailure(std::bad_alloc()), "There is not enough memory to finish this action.");
  EXPECT_EQ(DescribeFailure(std::runtime_error("the host failed on X")), "the host failed on X");
}

}  // namespace
}  // namespace ovr::env
