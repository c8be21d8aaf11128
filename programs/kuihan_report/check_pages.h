// What the check chapters of the pile report share.
#pragma once

#include <vector>

#include "common/textfile.h"

// A layer's N or cohesion below this is not there: its fields print dashes.
constexpr double kPresent = 0.0001;

// Fields nn and nn + 1: "＞ "/"OUT" when the value exceeds its allowable, else "≦ "/"OK ".
void verdict(TextWriter& out, int nn, double value, double allowable);

// Value k (from 1) of a line whose length depends on the method; 0 where the line has none.
double value_or_zero(const std::vector<double>& values, int k);

// The tip-treatment page of an inner-excavation pile by its treatment code: the templates of
// codes 1, 2 and 3, 4, 5 and any other, and the values they print.
struct TipTemplates {
  const char* code1;
  const char* code23;
  const char* code4;
  const char* code5;
  const char* other;
};
struct TipValues {
  double qd = 0.0;
  double a = 0.0;
  double b = 0.0;
  double param = 0.0;  // code 5's tip parameter
};
void tip_treatment_page(TextWriter& out, int code, const TipTemplates& t, const TipValues& v);
