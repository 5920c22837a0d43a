// Events a host raises to its plug-ins: action events (a code and a key such as "UPDATE")
// and window events (load, resize, query-unload of a host window). Delivered synchronously,
// in subscription order; a subscription ends when its handle goes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ovpi {

class icExtendableForm;

// Window types and window event codes of the host.
inline constexpr std::int32_t wiMain = 1;
inline constexpr std::int32_t weLoad = 1;
inline constexpr std::int32_t weQueryUnload = 4;
inline constexpr std::int32_t weQueryUnloadAlternative = 5;
inline constexpr std::int32_t weResize = 6;

// Action event codes, and the keys hosts raise them with (compared in upper case).
inline constexpr std::int32_t aeUpdate = 1;   // something to show again
inline constexpr std::int32_t aeChanged = 2;  // a setting of the host changed
inline constexpr std::int32_t aeCommand = 3;  // the user gave a command of the host's for the plug-in
inline constexpr std::string_view kKeyUpdate = "UPDATE";
inline constexpr std::string_view kKeyLanguage = "LANGUAGE";
inline constexpr std::string_view kKeyDictationTree = "DIR_NETDICTATIONTREE";
// With aeCommand: show the insights of the period and type chosen in the control.
inline constexpr std::string_view kKeyInsights = "INSIGHTS";
// With aeCommand: write, for the report last shown, its page, a PDF of that page, or its
// spreadsheet file, beside the report under its name (NAME.html, NAME.pdf, NAME.csv). The
// plug-in tells the host each file it wrote with "PI_DocumentWritten".
inline constexpr std::string_view kKeySavePage = "SAVE_PAGE";
inline constexpr std::string_view kKeySavePdf = "SAVE_PDF";
inline constexpr std::string_view kKeyExportSpreadsheet = "EXPORT_SPREADSHEET";

struct ActionEvent {
  std::int32_t eEventCode = 0;
  std::int32_t eWindowType = 0;
  std::string sKey;
};

struct WindowEvent {
  std::int32_t eEventCode = 0;
  std::int32_t eWindowType = 0;
  std::shared_ptr<void> oForm;     // the host's window object, opaque to plug-ins
  std::shared_ptr<void> oToolbar;  // the host's toolbar object, opaque to plug-ins
  std::shared_ptr<icExtendableForm> extendableForm;
};

struct EventHandlers {
  std::function<void(const ActionEvent&)> onActionEvent;
  std::function<void(const WindowEvent&)> onWindowEvent;
};

// Keeps a subscription alive; destroying or resetting it unsubscribes.
using Subscription = std::shared_ptr<EventHandlers>;

class EventSource {
 public:
  [[nodiscard]] Subscription Subscribe(EventHandlers handlers) {
    auto subscription = std::make_shared<EventHandlers>(std::move(handlers));
    subscribers_.push_back(subscription);
    return subscription;
  }

  void RaiseActionEvent(const ActionEvent& event) {
    for (const auto& handlers : LiveSubscribers()) {
      if (handlers->onActionEvent) handlers->onActionEvent(event);
    }
  }

  void RaiseWindowEvent(const WindowEvent& event) {
    for (const auto& handlers : LiveSubscribers()) {
      if (handlers->onWindowEvent) handlers->onWindowEvent(event);
    }
  }

  std::size_t SubscriberCount() { return LiveSubscribers().size(); }

 private:
  // A snapshot, so that a handler may subscribe or unsubscribe while an event is delivered.
  std::vector<std::shared_ptr<EventHandlers>> LiveSubscribers() {
    std::erase_if(subscribers_, [](const std::weak_ptr<EventHandlers>& weak) { return weak.expired(); });
    std::vector<std::shared_ptr<EventHandlers>> live;
    for (const auto& weak : subscribers_) {
      if (auto strong = weak.lock()) live.push_back(std::move(strong));
    }
    return live;
  }

  std::vector<std::weak_ptr<EventHandlers>> subscribers_;
};

}  // namespace ovpi
