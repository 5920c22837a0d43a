// The platform message box: one interface, shown by the control in a window, by the command
// line host on stderr, and recorded by tests.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace ovr::platform {

// Style bits and button codes in the platform's numbering.
namespace message_box {
inline constexpr std::uint32_t kOk = 0x0;
inline constexpr std::uint32_t kYesNo = 0x4;
inline constexpr std::uint32_t kIconQuestion = 0x20;
inline constexpr std::uint32_t kIconExclamation = 0x30;
inline constexpr std::uint32_t kIconInformation = 0x40;
inline constexpr std::uint32_t kTopmost = 0x40000;
inline constexpr std::uint32_t kButtonsMask = 0xF;

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;
}  // namespace message_box

using WindowHandle = std::uintptr_t;  // 0 = no owner

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the box and returns the code of the button pressed.
  virtual int show(std::string_view text, std::string_view title, std::uint32_t style,
                   WindowHandle owner) = 0;
};

// Writes "title: text" to a stream as one line, control characters shown as U+FFFD
// (TerminalSafe). A box with OK only answers OK; a Yes/No box answers with the policy given
// (No unless told otherwise).
class StreamMessageBox : public MessageBoxService {
 public:
  explicit StreamMessageBox(std::ostream& stream, int answerToQuestions = message_box::kIdNo)
      : stream_(stream), answerToQuestions_(answerToQuestions) {}
  int show(std::string_view text, std::string_view title, std::uint32_t style,
           WindowHandle owner) override;

 private:
  std::ostream& stream_;
  int answerToQuestions_;
};

// The service in use; stderr until a host installs its own.
MessageBoxService& CurrentMessageBoxService();
void SetMessageBoxService(std::shared_ptr<MessageBoxService> service);

}  // namespace ovr::platform
