// The ordered collection: items by position and by key (without regard to case), and keys
// that follow their items when an item before them is removed.
#include "platform/ordered_collection.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

namespace ovr::platform {
namespace {

TEST(OrderedCollection, KeysFollowTheirItemsThroughRemovals) {
  OrderedCollection<std::string> items;
  const auto a = std::make_shared<std::string>("a");
  const auto b = std::make_shared<std::string>("b");
  const auto c = std::make_shared<std::string>("c");
  const auto d = std::make_shared<std::string>("d");
  ASSERT_TRUE(items.Add(a, "A"));
  ASSERT_TRUE(items.Add(b));
  ASSERT_TRUE(items.Add(c, "c"));
  ASSERT_TRUE(items.Add(d, "D"));
  EXPECT_FALSE(items.Add(b, "a")) << "a key is taken without regard to case";
  EXPECT_EQ(items.Count(), 4);

  items.Remove(std::string("C"));
  EXPECT_EQ(items.Items(), (std::deque<OrderedCollection<std::string>::Pointer>{a, b, d}));
  EXPECT_FALSE(items.Exists(std::string("c")));
  EXPECT_EQ(items.Item(std::string("d")), d);
  EXPECT_EQ(items.Item(3), d);

  items.Remove(1);
  EXPECT_EQ(items.Items(), (std::deque<OrderedCollection<std::string>::Pointer>{b, d}));
  EXPECT_EQ(items.Item(std::string("a")), nullptr);
  EXPECT_EQ(items.Item(std::string("D")), d);
  EXPECT_EQ(items.Item(2), d);
  // A removed key may be taken again, at the end.
  EXPECT_TRUE(items.Add(c, "c"));
  EXPECT_EQ(items.Item(std::string("C")), c);
  EXPECT_EQ(items.Item(3), c);

  items.Remove(std::string("nothing"));
  items.Remove(9);
  EXPECT_EQ(items.Count(), 3);
  items.RemoveAll();
  EXPECT_EQ(items.Count(), 0);
  EXPECT_FALSE(items.Exists(std::string("D")));
}

}  // namespace
}  // namespace ovr::platform
