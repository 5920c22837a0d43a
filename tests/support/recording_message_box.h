// A message box for tests: records every box shown and answers from a script.
#pragma once

#include "platform/message_box.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ovr::testing {

struct ShownMessage {
  std::string text;
  std::string title;
  std::uint32_t style = 0;
  platform::WindowHandle owner = 0;
};

class RecordingMessageBox : public platform::MessageBoxService {
 public:
  int show(std::string_view text, std::string_view title, std::uint32_t style,
           platform::WindowHandle owner) override;

  // Answers given in order; when the script is used up, OK for OK boxes and No otherwise.
  void ScriptAnswers(std::vector<int> answers) { answers_.assign(answers.begin(), answers.end()); }

  const std::vector<ShownMessage>& shown() const { return shown_; }
  void clear() { shown_.clear(); }

 private:
  std::vector<ShownMessage> shown_;
  std::deque<int> answers_;
};

// Installs a recording message box for the life of the object, then the previous default.
class ScopedRecordingMessageBox {
 public:
  ScopedRecordingMessageBox();
  ~ScopedRecordingMessageBox();
  RecordingMessageBox& operator*() { return *box_; }
  RecordingMessageBox* operator->() { return box_.get(); }

 private:
  std::shared_ptr<RecordingMessageBox> box_;
};

}  // namespace ovr::testing
