// The message box service of a plug-in inside a Qt host: a QMessageBox, modal to its owner
// window, with the platform's buttons, icons and button codes.
#pragma once

#include "platform/message_box.h"

namespace ovr::plugin {

class QtMessageBox : public platform::MessageBoxService {
 public:
  // `owner` is a QWidget* or 0.
  int show(std::string_view text, std::string_view title, std::uint32_t style, platform::WindowHandle owner) override;
};

}  // namespace ovr::plugin
