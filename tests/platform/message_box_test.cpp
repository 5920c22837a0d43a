// The message box on a stream: what it writes, a line per line of its text, and what it answers.
#include "platform/message_box.h"

#include "support/terminal_controls.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace ovr::platform {
namespace {

using ovr::testing::kReplacementCharacter;

TEST(StreamMessageBox, WritesTitleAndText) {
  std::ostringstream stream;
  StreamMessageBox box(stream);
  box.show("The file M\xC3\xBCller.xml already exists.", "Evaluation SB/SK", message_box::kIconExclamation, 0);
  EXPECT_EQ(stream.str(), "Evaluation SB/SK: The file M\xC3\xBCller.xml already exists.\n");
}

TEST(StreamMessageBox, ShowsControlCharactersOfNamesAsReplacements) {
  for (const auto& control : ovr::testing::TerminalControls()) {
    SCOPED_TRACE(control.kind);
    std::ostringstream stream;
    StreamMessageBox box(stream);
    box.show("Cannot read Mei" + control.character + "er.log", "Log " + control.character, message_box::kOk, 0);
    EXPECT_EQ(stream.str(), "Log " + kReplacementCharacter + ": Cannot read Mei" + kReplacementCharacter + "er.log\n");
  }
}

// The texts' own line breaks ("#13#" becomes CR LF) stay line breaks; a lone CR or LF does not.
TEST(StreamMessageBox, KeepsTheLineBreaksOfItsTexts) {
  std::ostringstream stream;
  StreamMessageBox box(stream);
  box.show("The file a\rb.xml already exists.\r\nDo you want to replace it?\n", "Title", message_box::kYesNo, 0);
  EXPECT_EQ(stream.str(), "Title: The file a" + kReplacementCharacter + "b.xml already exists.\nDo you want to replace it?" +
                              kReplacementCharacter + "\n");
}

TEST(StreamMessageBox, AnswersOkBoxesWithOkAndQuestionsByItsPolicy) {
  struct Case {
    std::uint32_t style;
    int policy;
    int expected;
  } cases[] = {
      {message_box::kOk | message_box::kIconInformation, message_box::kIdYes, message_box::kIdOk},
      {message_box::kYesNo | message_box::kIconQuestion, message_box::kIdNo, message_box::kIdNo},
      {message_box::kYesNo | message_box::kIconQuestion, message_box::kIdYes, message_box::kIdYes},
      {0x3 /* Yes, No, Cancel */, message_box::kIdYes, message_box::kIdYes},
  };
  for (const auto& c : cases) {
    std::ostringstream stream;
    StreamMessageBox box(stream, c.policy);
    EXPECT_EQ(box.show("Replace it?", "Title", c.style, 0), c.expected) << c.style;
  }
}

}  // namespace
}  // namespace ovr::platform
