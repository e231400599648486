#include "game/FileNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "text/Strings.h"

namespace stackraid {

int ReadWhole(const std::string& text) {
  const int64_t value = corvane::StringToInt(text, 10);
  return static_cast<int>(std::clamp<int64_t>(value, -WholeLimit, WholeLimit));
}

float ReadReal(const std::string& text) {
  const double value = corvane::StringToFloat(text);
  if (!std::isfinite(value)) return 0;
  return static_cast<float>(std::clamp<double>(value, -RealLimit, RealLimit));
}

}  // namespace stackraid
