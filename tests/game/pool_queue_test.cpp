#include "src/game/pool_queue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/game/bounded_list.hpp"

namespace rw {
namespace {

std::vector<std::string> contents(const PoolQueue<std::string>& q) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < q.size(); ++i) out.push_back(q.at(i));
  return out;
}

// Lent from the front, returned to the back, across the end of its room;
// a returned instance comes out only after every one already waiting.
TEST(PoolQueue, LendsFirstInFirstOutAroundItsRoom) {
  PoolQueue<std::string> q;
  q.reset(3);
  for (const char* s : {"a", "b", "c"}) EXPECT_TRUE(q.push(s));
  EXPECT_FALSE(q.push("d"));
  EXPECT_EQ(q.pop(), "a");
  EXPECT_EQ(q.pop(), "b");
  EXPECT_TRUE(q.push("a"));
  EXPECT_TRUE(q.push("b"));
  EXPECT_EQ(contents(q), (std::vector<std::string>{"c", "a", "b"}));
  for (const char* s : {"c", "a", "b"}) EXPECT_EQ(q.pop(), s);
  EXPECT_TRUE(q.empty());
  EXPECT_EQ(q.pop(), "");

  q.reset(1);
  EXPECT_EQ(q.capacity(), 1u);
  EXPECT_TRUE(q.empty());
}

// Kept in place: full means refused, and the last in is the first out.
TEST(BoundedList, RefusesWhenFullAndGivesBackLastFirst) {
  BoundedList<int, 2> list;
  EXPECT_TRUE(list.push_back(1));
  EXPECT_TRUE(list.push_back(2));
  EXPECT_FALSE(list.push_back(3));
  EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 2}));
  EXPECT_EQ(list.pop_back(), 2);
  EXPECT_EQ(list.pop_back(), 1);
  EXPECT_EQ(list.pop_back(), 0);
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace rw
