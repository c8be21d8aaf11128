#include "rounding.h"

#include <cmath>

int rounding_rule = 0;

double round_dec(double amount, double places) {
  if (amount == 0.0) return 0.0;
  const double a = std::fabs(amount);
  const double s = std::pow(10.0, places);
  const double x = a * s;
  // A relative nudge of about 1e-14 so that 2.345 held as 2.34499999... still counts as .5.
  // n stays a double: log10 of an overflowed x is inf, which no integer can hold.
  const double n = std::trunc(std::log10(x));
  const double e = 1.0 / std::pow(10.0, 14.0 - n);
  double result;
  if (rounding_rule == 0) {
    const double t = std::floor(x + e);
    const double f = x - t;
    if (f > 0.4999 && f < 0.5001) {
      result = (static_cast<long long>(t) % 2 == 0) ? t : t + 1.0;
    } else {
      result = std::floor(x + 0.5 + e);
    }
  } else {
    result = std::floor(x + 0.5 + e);
  }
  result /= s;
  return amount < 0 ? -result : result;
}
