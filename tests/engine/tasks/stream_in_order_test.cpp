/*
 * Tests streamInOrder, which has a WorkerTeam compute items 0 to n-1 in any order and passes each
 * result to a consumer strictly by index. A false answer from the consumer ends the stream as
 * Stopped, and a cancel on an outside TaskProgress ends it as Cancelled. A producer's exception is
 * thrown again once every earlier item has been consumed. Producers get a TaskProgress pointer
 * they can poll to give up early.
 */
#include "engine/tasks/stream_in_order.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quillon {
namespace {

using namespace std::chrono_literals;

// Items that take uneven times, so that later ones often finish first.
std::int64_t slowSquare(std::int64_t i) {
  // The delay is (i*7919)%300 microseconds: item 1 waits 119, item 2 waits 238 and item 3 only 57,
  // so item 3 is ready before item 2.
  std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 300));
  return i * i;
}

TEST(StreamInOrder, ConsumesEveryResultInIndexOrderWhateverTheTeam) {
  for (const unsigned members : {1u, 2u, 3u, 5u}) {
    WorkerTeam team(members);
    std::vector<std::int64_t> seen;
    const StreamEnd end = streamInOrder(
        team, 200, [](std::int64_t i, const TaskProgress*) { return slowSquare(i); },
        [&](std::int64_t i, std::int64_t square) {
          // Each call's index must equal the count already consumed, which fails on any gap or
          // reordering, for every team size including one.
          EXPECT_EQ(i, std::ssize(seen)) << members;
          seen.push_back(square);
          return true;
        });
    EXPECT_EQ(end, StreamEnd::Finished);
    ASSERT_EQ(seen.size(), 200u) << members;
    for (std::int64_t i = 0; i < 200; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], i * i);
  }
}

TEST(StreamInOrder, StopsWhereTheConsumerSaysAndTellsTheProducers) {
  for (const unsigned members : {1u, 3u}) {
    WorkerTeam team(members);
    std::vector<std::int64_t> seen;
    std::atomic<bool> longItemStarted{false};
    std::atomic<bool> longItemGaveUp{false};
    const StreamEnd end = streamInOrder(
        team, 1000,
        [&](std::int64_t i, const TaskProgress* stop) {
          // An item past the stop that would run for ever gives up once the stream ends.
          if (i == 12 && stop != nullptr) {
            longItemStarted = true;
            while (!stop->cancelled()) std::this_thread::sleep_for(1ms);
            longItemGaveUp = true;
          }
          return i;
        },
        [&](std::int64_t i, std::int64_t value) {
          seen.push_back(value);
          if (i < 9) return true;
          while (members > 1 && !longItemStarted) std::this_thread::sleep_for(1ms);
          return false;
        });
    EXPECT_EQ(end, StreamEnd::Stopped);
    // Item 9 is the last one consumed, because the consumer answers false from index 9 on.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(longItemGaveUp.load(), members > 1);
  }
}

TEST(StreamInOrder, AnswersACancelWhileAnItemIsStillRunning) {
  WorkerTeam team(3);
  TaskProgress cancel;
  std::int64_t consumed = 0;
  std::thread canceller([&] {
    std::this_thread::sleep_for(20ms);
    cancel.requestCancel();
  });
  const auto started = std::chrono::steady_clock::now();
  const StreamEnd end = streamInOrder(
      team, 100,
      [](std::int64_t i, const TaskProgress* stop) {
        // Item 3 runs until the stream ends: only the assembler can notice the Cancel.
        while (i == 3 && !stop->cancelled()) std::this_thread::sleep_for(1ms);
        return i;
      },
      [&](std::int64_t, std::int64_t) {
        ++consumed;
        return true;
      },
      &cancel);
  canceller.join();
  EXPECT_EQ(end, StreamEnd::Cancelled);
  // Items 0 to 2 are consumed, then the assembler waits on item 3. The time bound shows the cancel
  // was noticed while item 3 was still blocked.
  EXPECT_EQ(consumed, 3);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

TEST(StreamInOrder, AnErrorComesBackAfterTheResultsBeforeIt) {
  for (const unsigned members : {1u, 2u, 4u}) {
    WorkerTeam team(members);
    std::int64_t consumed = 0;
    const auto run = [&] {
      streamInOrder(
          team, 100,
          [](std::int64_t i, const TaskProgress*) {
            if (i == 17 || i == 60) throw std::runtime_error("item " + std::to_string(i));
            return slowSquare(i);
          },
          [&](std::int64_t, std::int64_t) {
            ++consumed;
            return true;
          });
    };
    try {
      run();
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "item 17");
    }
    // Items 17 and 60 both throw, but only item 17's error comes back, after exactly items 0 to
    // 16, seventeen of them, were consumed.
    EXPECT_EQ(consumed, 17) << members;
    // The team is whole again for the next stream.
    std::int64_t total = 0;
    streamInOrder(
        team, 10, [](std::int64_t i, const TaskProgress*) { return i; },
        [&](std::int64_t, std::int64_t value) {
          total += value;
          return true;
        });
    // The sum 0 + 1 + ... + 9 = 45 shows the same team runs a full stream after the failure.
    EXPECT_EQ(total, 45);
  }
}

}  // namespace
}  // namespace quillon
