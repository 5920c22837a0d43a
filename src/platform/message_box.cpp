// The platform message box.
#include "platform/message_box.h"

#include "platform/text.h"

#include <iostream>

namespace ovr::platform {

int StreamMessageBox::show(std::string_view text, std::string_view title, std::uint32_t style,
                           WindowHandle /*owner*/) {
  // Both the title and the text pass through the terminal-safe helpers. std::endl flushes, so the
  // line shows at once.
  stream_ << TerminalSafe(title) << ": " << TerminalSafeLines(text) << std::endl;
  const auto buttons = style & message_box::kButtonsMask;
  // Only the button bits of the style count. Yes/No and Yes/No/Cancel get the configured answer,
  // and every other button set is answered with OK.
  if (buttons == message_box::kYesNo || buttons == 0x3 /* Yes, No, Cancel */) return answerToQuestions_;
  return message_box::kIdOk;
}

namespace {
std::shared_ptr<MessageBoxService>& ServiceSlot() {
  static std::shared_ptr<MessageBoxService> slot = std::make_shared<StreamMessageBox>(std::cerr);
  return slot;
}
}  // namespace

MessageBoxService& CurrentMessageBoxService() { return *ServiceSlot(); }

void SetMessageBoxService(std::shared_ptr<MessageBoxService> service) {
  // A null service puts back the stderr box, so CurrentMessageBoxService always has something to
  // dereference.
  ServiceSlot() = service ? std::move(service) : std::make_shared<StreamMessageBox>(std::cerr);
}

}  // namespace ovr::platform
