// Local date and time, fixable by tests.
#pragma once

struct LocalTime {
  int year = 0;  // full year
  int month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

LocalTime local_now();
// Tests fix the clock; nullptr returns to the real one.
void set_local_now_for_test(const LocalTime* fixed);
