// Trying again while another process holds the file: when the attempts stop, and the pauses
// between them.

#include "platform/retry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <ostream>
#include <vector>

#include "tests/case_name.h"

namespace {

using platform::Attempt;
using platform::RetrySchedule;
using platform::RetryWhileRefused;

struct RetryCase {
  const char* name;
  RetrySchedule schedule;
  std::vector<Attempt> answers;  // of the attempts in turn; the last one repeats
  Attempt result;
  // Milliseconds handed to the sleep callback, in the order asked.
  std::vector<unsigned> pauses;
};

void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.name; }

class RetryTest : public testing::TestWithParam<RetryCase> {};

TEST_P(RetryTest, StopsAtAnAnswerOrWhenTheBudgetIsSpent) {
  const RetryCase& c = GetParam();
  std::size_t attempts = 0;
  std::vector<unsigned> pauses;
  // The attempt lambda replays answers by index and clamps to the last one, so AlwaysRefused needs
  // a single entry. The pause lambda records each pause instead of sleeping, so the test takes no
  // real time.
  const Attempt result = RetryWhileRefused(
      c.schedule,
      [&] {
        const Attempt answer = c.answers[std::min(attempts, c.answers.size() - 1)];
        ++attempts;
        return answer;
      },
      [&](unsigned milliseconds) { pauses.push_back(milliseconds); });
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(pauses, c.pauses);
  EXPECT_EQ(attempts, pauses.size() + 1) << "a pause only between two attempts";
  // kHeldFileRetry's pauses sum to 5+10+20+40+6·50+25 = 400, exactly the budget. The final 25 is
  // cut short to fit that budget.
  EXPECT_LE(std::accumulate(pauses.begin(), pauses.end(), 0u), c.schedule.budget);
}

// Short names for the three outcomes keep each case on a line or two.
constexpr Attempt kDone = Attempt::kDone;
constexpr Attempt kRefused = Attempt::kRefused;
constexpr Attempt kFailed = Attempt::kFailed;

// A refusal doubles the pause from 5 up to the 50 cap, while kFailed and kDone end at once. In
// NoBudget the first refusal is the result and kDone is never reached. In PausesOfNoTimeStillEnd
// each pause is recorded as 1 ms, so three of them spend the budget of 3 and the loop ends.
INSTANTIATE_TEST_SUITE_P(
    Schedules, RetryTest,
    testing::Values(
        RetryCase{"DoneAtOnce", platform::kHeldFileRetry, {kDone}, kDone, {}},
        RetryCase{"FailedAtOnceIsNotTriedAgain", platform::kHeldFileRetry, {kFailed}, kFailed, {}},
        RetryCase{"RefusedTwiceThenDone",
                  platform::kHeldFileRetry,
                  {kRefused, kRefused, kDone},
                  kDone,
                  {5, 10}},
        RetryCase{"RefusedThenFailed", platform::kHeldFileRetry, {kRefused, kFailed}, kFailed, {5}},
        // The settings file's schedule: 0.4 s in all, in twelve attempts.
        RetryCase{"AlwaysRefused",
                  platform::kHeldFileRetry,
                  {kRefused},
                  kRefused,
                  {5, 10, 20, 40, 50, 50, 50, 50, 50, 50, 25}},
        RetryCase{"NoBudget", RetrySchedule{5, 50, 0}, {kRefused, kDone}, kRefused, {}},
        RetryCase{
            "PausesOfNoTimeStillEnd", RetrySchedule{0, 0, 3}, {kRefused}, kRefused, {1, 1, 1}}),
    testcases::CaseName());

}  // namespace
