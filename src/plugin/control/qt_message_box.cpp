// The message box service of a plug-in inside a Qt host.
#include "plugin/control/qt_message_box.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

namespace ovr::plugin {
namespace {

namespace mb = platform::message_box;

constexpr std::uint32_t kIconMask = 0xF0;
constexpr std::uint32_t kIconHand = 0x10;

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The platform's button sets, each with the codes its buttons answer.
std::vector<std::pair<QMessageBox::StandardButton, int>> ButtonsOf(std::uint32_t style) {
  // The button bits of the style pick the set; any value not listed gets OK alone.
  switch (style & mb::kButtonsMask) {
    case 1:
      return {{QMessageBox::Ok, mb::kIdOk}, {QMessageBox::Cancel, mb::kIdCancel}};
    case 2:
      return {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}};
    case 3:
      return {{QMessageBox::Yes, mb::kIdYes}, {QMessageBox::No, mb::kIdNo}, {QMessageBox::Cancel, mb::kIdCancel}};
    case mb::kYesNo:
      return {{QMessageBox::Yes, mb::kIdYes}, {QMessageBox::No, mb::kIdNo}};
    case 5:
      return {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, mb::kIdCancel}};
    default:
      return {{QMessageBox::Ok, mb::kIdOk}};
  }
}

QMessageBox::Icon IconOf(std::uint32_t style) {
  // An icon value not listed shows no icon.
  switch (style & kIconMask) {
    case kIconHand:
      return QMessageBox::Critical;
    case mb::kIconQuestion:
      return QMessageBox::Question;
    case mb::kIconExclamation:
      return QMessageBox::Warning;
    case mb::kIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

int QtMessageBox::show(std::string_view text, std::string_view title, std::uint32_t style,
                       platform::WindowHandle owner) {
  // The box starts without buttons and gets them in the order of ButtonsOf; a null owner gives a
  // box with no parent window.
  QMessageBox box(IconOf(style), FromUtf8(title), FromUtf8(text), QMessageBox::NoButton,
                  reinterpret_cast<QWidget*>(owner));
  const auto buttons = ButtonsOf(style);
  // The order of the buttons matters: the last fallback answers with the first entry's code.
  for (const auto& [button, code] : buttons) box.addButton(button);
  if (style & mb::kTopmost) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  // The pressed standard button is matched back to the code the platform gives for it.
  const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const auto& [button, code] : buttons) {
    if (button == pressed) return code;
  }
  // Closed without a button: the platform answers Cancel where there is one, else the first.
  for (const auto& [button, code] : buttons) {
    // A Yes/No/Cancel box closed this way answers Cancel's code. Abort/Retry/Ignore has no Cancel,
    // so it answers Abort's code, the first.
    if (code == mb::kIdCancel) return code;
  }
  return buttons.front().second;
}

}  // namespace ovr::plugin
