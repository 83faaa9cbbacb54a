#pragma once
// Trying a file operation again for a short while when another process holds the file (a sync
// client, a virus scanner, an editor saving): such a hold usually lasts milliseconds. The waiting
// is handed in, so the schedule can be followed without a clock.

#include <algorithm>

namespace platform {

// Pauses between attempts, in milliseconds: the first `firstPause`, each next one twice the one
// before up to `longestPause`, until `budget` has been waited in all (the last pause is cut to
// fit). Attempts stop there.
struct RetrySchedule {
  unsigned firstPause;
  unsigned longestPause;
  unsigned budget;
};

// For the settings file: about 0.4 s in all, in 12 attempts.
inline constexpr RetrySchedule kHeldFileRetry{5, 50, 400};

enum class Attempt {
  kDone,     // succeeded
  kRefused,  // refused because another process holds the file: worth trying again
  kFailed,   // failed for good
};

// Calls `attempt` until it answers kDone or kFailed, or the schedule's budget is spent; calls
// `pause(milliseconds)` between attempts. Answers what the last attempt answered.
template <class AttemptFn, class PauseFn>
Attempt RetryWhileRefused(const RetrySchedule& schedule, AttemptFn&& attempt, PauseFn&& pause) {
  unsigned waited = 0;
  unsigned next = std::max(schedule.firstPause, 1u);
  for (;;) {
    const Attempt outcome = attempt();
    if (outcome != Attempt::kRefused || waited >= schedule.budget) {
      return outcome;
    }
    const unsigned wait = std::min(next, schedule.budget - waited);
    pause(wait);
    waited += wait;
    next = std::max(std::min(next * 2, schedule.longestPause), 1u);
  }
}

}  // namespace platform
