// The message a step ends the run with, for the tests of the pile calculation.
#pragma once

#include <functional>
#include <string>

#include "common/frame.h"

// The message of the FatalError that `f` throws, or "" when it returns.
inline std::string failure_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const FatalError& e) {
    return e.message;
  }
  return "";
}
