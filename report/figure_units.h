// Points and boxes of a figure, in figure units (one page line 100 high, one half-width column 50
// wide, y growing down the page).
#pragma once

struct fig_point {
  double x = 0.0;
  double y = 0.0;
};
struct fig_ipoint {
  int x = 0;
  int y = 0;
  bool operator==(const fig_ipoint&) const = default;
};

// A rectangle on the page, x and y growing as page coordinates do.
struct page_box {
  double x_lo = 0.0;
  double y_lo = 0.0;
  double x_hi = 0.0;
  double y_hi = 0.0;
};
