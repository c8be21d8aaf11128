/*
 * Supplies the local date and time from the system clock, or a stored value once a test has fixed
 * one.
 */
#include "clock.h"

#include <ctime>

namespace {
bool g_fixed = false;
LocalTime g_fixed_time;
}  // namespace

LocalTime local_now() {
  if (g_fixed) return g_fixed_time;
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  LocalTime t;
  // struct tm counts years from 1900 and months from 0.
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  return t;
}

void set_local_now_for_test(const LocalTime* fixed) {
  g_fixed = fixed != nullptr;
  if (fixed) g_fixed_time = *fixed;
}
