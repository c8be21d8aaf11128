// Decimal rounding after JIS Z 8401.
#pragma once

// 0: rule A (round half to even), any other value: rule B (round half up). Set once from input.
extern int rounding_rule;

double round_dec(double amount, double places);
