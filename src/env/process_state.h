// Every piece of process-wide state, in one list. A host sets these at start-up; tests swap
// them only through the guards in tests/support (ScopedPlaces, ScopedCodePage,
// ScopedRegionalSettings, ScopedClock, ScopedRecordingMessageBox, ScopedStartupValues,
// ScopedTestHost).
//
//   what                          read                        set
//   places (Windows dir, ...)     platform::CurrentPlaces     platform::SetPlaces
//   code page                     platform::SystemCodePage    platform::SetSystemCodePage
//   regional settings             CurrentRegionalSettings     SetCurrentRegionalSettings
//   clock ("today", "now")        platform::CurrentClock      platform::SetClock
//   message box service           CurrentMessageBoxService    SetMessageBoxService
//   message loop hook             platform::yield             platform::SetYieldHook
//   language of texts             env::GetText                env::SetLanguage
//   start-up values (plug-in      env::Startup                env::Startup
//     reference, language ids,
//     workflow file, circulation,
//     caption)
//   warnings given this run       env::Warn                   env::ForgetWarnings
//   threads parsing log files     logs::ParseThreads          logs::SetParseThreads
//   file requests in flight       logs::RequestsInFlight      logs::SetRequestsInFlight
//   (a run's threads read the code page and regional settings of its start:
//    platform::ThreadCodePage, platform::ThreadRegionalSettings: platform::ThreadOverride)
//   settings store mode           env::ReadBoolSetting        env::ForgetSettingsStoreMode
//   temporary files staged        platform::RemoveStagedFiles platform::AddStagedFile,
//     (removed on a signal)                                   ForgetStagedFile (by TemporaryFile,
//                                                             ReplacementSet, WriteFileAtomically)
#pragma once

#include "env/configuration.h"
#include "env/language.h"
#include "env/startup_values.h"
#include "env/warnings.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/places.h"
#include "platform/regional_settings.h"
#include "platform/staged_files.h"
