#pragma once

#include <optional>
#include <utility>

#include "engine/user_error.h"

namespace quillon {

// How every cancellable job ends.
enum class TaskEnd { Done, Cancelled, Failed };

// The end of a job with its value (when done) or its error (when failed). A cancelled job
// may still carry the value it had gathered before the Cancel, where a job says so.
template <typename Value>
struct TaskOutcome {
  TaskEnd end = TaskEnd::Done;
  std::optional<Value> value;
  std::optional<UserError> error;

  static TaskOutcome done(Value result) { return {TaskEnd::Done, std::move(result), {}}; }
  static TaskOutcome cancelled(std::optional<Value> partial = {}) {
    return {TaskEnd::Cancelled, std::move(partial), {}};
  }
  static TaskOutcome failed(UserError error) { return {TaskEnd::Failed, {}, std::move(error)}; }
};

}  // namespace quillon
