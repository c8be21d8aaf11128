// The switches of the design input that decide which check-list pages and items appear.
#pragma once

#include "formats/cal_file.h"

inline int extension_flag(const CalFile& cal) {
  return cal.r(1).integer(1);
}
inline int design_standard(const CalFile& cal) {
  return cal.r(3).integer(1);
}
// Seismic items are listed when this is 2.
inline int case_count(const CalFile& cal) {
  return cal.case_count();
}
// 1 is the free earth support method, 2 the deflection curve method and 3 Rowe's method.
inline int sheet_pile_method(const CalFile& cal) {
  return cal.r(17).integer(1);
}
// 3 brings up page @-11 and 4 page @-12.
inline int sheet_pile_type(const CalFile& cal) {
  return cal.r(18).integer(1);
}
// 1 to 3 are tie rod, tie bar and tie cable; the tie page lists any other value as tie rope.
inline int tie_kind(const CalFile& cal) {
  return cal.r(29).integer(1);
}
inline int pile_calc_method(const CalFile& cal) {
  return cal.r(30).integer(1);
}
inline int pile_type(const CalFile& cal) {
  return cal.r(31).integer(1);
}
inline int bearing_method(const CalFile& cal) {
  return cal.r(43).integer(1);
}
inline int block_count(const CalFile& cal) {
  return cal.r(58).integer(1);
}
// Can exceed the soil tables held, so write_chk_soil_piles caps it.
inline int pile_row_count(const CalFile& cal) {
  return cal.r(37).integer(1);
}
inline int joint_method(const CalFile& cal) {
  return cal.r(78).integer(1);
}
inline int per_pile_soil(const CalFile& cal) {
  return cal.r(98).integer(1);
}
