// Host events: delivered synchronously in subscription order, until the subscription goes.
#include "ovpi/event_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovpi {
namespace {

TEST(EventSource, DeliversToLiveSubscribersInOrderAndForgetsReleasedOnes) {
  EventSource source;
  std::vector<std::string> seen;
  // The first subscriber has no window handler, so only the second one sees the resize event.
  auto first = source.Subscribe({[&](const ActionEvent& e) { seen.push_back("1:" + e.sKey); }, {}});
  auto second = source.Subscribe({[&](const ActionEvent& e) { seen.push_back("2:" + e.sKey); },
                                  [&](const WindowEvent& e) { seen.push_back("2:window " + std::to_string(e.eEventCode)); }});
  source.RaiseActionEvent({1, 0, "UPDATE"});
  source.RaiseWindowEvent({weResize, wiMain, nullptr, nullptr, nullptr});
  // Resetting the Subscription unsubscribes it. Later events skip it, and the count drops from 2
  // to 1.
  first.reset();
  source.RaiseActionEvent({2, 0, "LANGUAGE"});
  // The window event shows its code as a number: weResize prints as 6.
  EXPECT_EQ(seen, (std::vector<std::string>{"1:UPDATE", "2:UPDATE", "2:window 6", "2:LANGUAGE"}));
  EXPECT_EQ(source.SubscriberCount(), 1u);
}

TEST(EventSource, LetsAHandlerUnsubscribeItselfAndOthersWhileAnEventIsDelivered) {
  EventSource source;
  int calls = 0;
  Subscription later;
  // During delivery the handler drops its own subscription and adds a new subscriber. Neither
  // change may disturb the delivery that is running.
  Subscription self = source.Subscribe({[&](const ActionEvent&) {
                                          ++calls;
                                          self.reset();
                                          later = source.Subscribe({[&](const ActionEvent&) { ++calls; }, {}});
                                        },
                                        {}});
  source.RaiseActionEvent({});
  EXPECT_EQ(calls, 1);  // the subscriber added during delivery waits for the next event
  // On the second event, self is gone and only the later subscriber runs, which brings calls to 2.
  source.RaiseActionEvent({});
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace ovpi
