/*
 * Stamps the run record from one clock reading.
 */
#include "stamp_run_time.h"

#include "clock.h"

void stamp_run_time(RunInfo& run_info) {
  const LocalTime now = local_now();
  // 2026 becomes 26, as the reader accepts 0 to 99.
  const int values[6] = {now.year % 100, now.month, now.day, now.hour, now.minute, now.second};
  for (int i = 0; i < 6; ++i) run_info.stamp[i] = values[i];
}
