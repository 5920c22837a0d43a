// The error log and the message box.
#include "env/diagnostics.h"
#include "support/recording_message_box.h"

#include <gtest/gtest.h>

namespace ovr::env {
namespace {

TEST(ShowMessage, UsesTheBuiltInTitleAndMakesABoxWithoutOwnerTopmost) {
  testing::ScopedRecordingMessageBox box;
  ShowMessage("text", platform::message_box::kIconExclamation);
  ShowMessage("owned", platform::message_box::kIconInformation, "Title", 42);
  ASSERT_EQ(box->shown().size(), 2u);
  EXPECT_EQ(box->shown()[0].title, "Auswertung SB/SK");
  EXPECT_EQ(box->shown()[0].style, 48u | platform::message_box::kTopmost);
  EXPECT_EQ(box->shown()[1].title, "Title");
  EXPECT_EQ(box->shown()[1].style, 64u);
}

}  // namespace
}  // namespace ovr::env
