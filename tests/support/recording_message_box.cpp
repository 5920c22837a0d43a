// A message box for tests.
#include "support/recording_message_box.h"

namespace ovr::testing {

// Each box is recorded before it is answered, so shown() also lists the boxes that took their
// answer from the script.
int RecordingMessageBox::show(std::string_view text, std::string_view title, std::uint32_t style,
                              platform::WindowHandle owner) {
  shown_.push_back({std::string(text), std::string(title), style, owner});
  if (!answers_.empty()) {
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  // Only the button bits of `style` decide the default: a box whose buttons are exactly kOk gets
  // kIdOk, and every other button set gets kIdNo.
  return (style & platform::message_box::kButtonsMask) == platform::message_box::kOk
             ? platform::message_box::kIdOk
             : platform::message_box::kIdNo;
}

// The box the platform uses is the one that operator* and operator-> reach, so a test can read it.
ScopedRecordingMessageBox::ScopedRecordingMessageBox() : box_(std::make_shared<RecordingMessageBox>()) {
  platform::SetMessageBoxService(box_);
}

ScopedRecordingMessageBox::~ScopedRecordingMessageBox() { platform::SetMessageBoxService(nullptr); }

}  // namespace ovr::testing
