// Texts in one block and a text shared by many owners: every value comes back as it was
// set, whatever its length, its bytes or the values around it.
#include "platform/packed_texts.h"
#include "platform/shared_text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace ovr::platform {
namespace {

TEST(PackedTexts, KeepsEveryTextWhateverItsLength) {
  // Lengths of one, two and three bytes in the block, an empty text and embedded NULs.
  const std::vector<std::string> values = {std::string(127, 'a'), std::string(128, 'b'), "",
                                           std::string("n\0l", 3), std::string(16384, 'c')};
  PackedTexts<5> texts;
  for (std::size_t i = 0; i < values.size(); ++i) texts.Set(i, values[i]);
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(texts.Get(i), values[i]) << i;

  texts.Set(1, texts.Get(0).substr(100));  // a value that lies in the block being replaced
  EXPECT_EQ(texts.Get(1), std::string(27, 'a'));
  EXPECT_EQ(texts.Get(4), values[4]);
}

TEST(PackedTexts, CopiesAreIndependentAndAllEmptyHoldsNothing) {
  PackedTexts<3> texts;
  EXPECT_EQ(texts.Get(2), "");
  texts.SetAll({"one", "", "three"});
  PackedTexts<3> copy = texts;
  copy.Set(0, "changed");
  EXPECT_EQ(texts.Get(0), "one");
  EXPECT_EQ(copy.Get(0), "changed");
  EXPECT_EQ(copy.Get(2), "three");
  copy = texts;
  EXPECT_EQ(copy.Get(0), "one");
  copy.SetAll({"", "", ""});
  EXPECT_EQ(copy.Get(0), "");
  EXPECT_EQ(texts.Get(2), "three");
}

TEST(SharedText, OwnersOnManyThreadsShareOneText) {
  const SharedText original("/tree/_Log/2025/03/23/");
  std::atomic<int> elsewhere{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 10000; ++i) {
        SharedText copy = original;
        SharedText moved = std::move(copy);
        if (moved.View().data() != original.View().data() || !copy.View().empty()) ++elsewhere;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(elsewhere, 0);
  SharedText assigned;
  assigned = original;
  EXPECT_EQ(assigned.View(), "/tree/_Log/2025/03/23/");
  EXPECT_EQ(assigned.View().data(), original.View().data());
  EXPECT_EQ(SharedText("").View(), "");
  EXPECT_EQ(SharedText().View(), "");
}

}  // namespace
}  // namespace ovr::platform
