#pragma once

#include <algorithm>

namespace quillon {

// Opacity of a fill or a stroke in percent: 0 is invisible, 100 is opaque. Values outside the
// range are brought back into it, so a writer never meets an opacity above 1 or below 0.
class Opacity {
 public:
  constexpr Opacity() = default;
  constexpr explicit Opacity(int percent) : percent_(std::clamp(percent, 0, 100)) {}

  constexpr int percent() const { return percent_; }

  friend constexpr bool operator==(const Opacity&, const Opacity&) = default;

 private:
  int percent_ = 100;
};

}  // namespace quillon
