// Decimal rounding after JIS Z 8401.
#pragma once

// 0: rule A (round half to even), any other value: rule B (round half up). Set once from input.
extern int rounding_rule;

double round_dec(double amount, double places);

// The places most results are rounded to.
inline double round_dec3(double v) {
  return round_dec(v, 3);
}
inline double round_dec1(double v) {
  return round_dec(v, 1);
}
