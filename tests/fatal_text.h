// Test helper: the message a step ends the run with.
#pragma once

#include <functional>
#include <string>

#include "common/frame.h"

// The message of the FatalError that `step` throws, or "" when it goes through.
inline std::string fatal_text(const std::function<void()>& step) {
  try {
    step();
  } catch (const FatalError& e) {
    return e.message;
  }
  return "";
}
