// Hand-made DOATSU.SIK text for the tests: small blocks in the layout that doatsu_calc writes.
#pragma once

#include <string>
#include <vector>

#include "doatsu_sik.h"

// Header lines; `case_count` 2 gives both cases.
std::string sik_header(int case_count, int shindo_method = 3, int platform_method = 2,
                       double pw0 = 9.81);
// A side block: label, head line, 9 lines per row.
std::string sik_side(const std::string& label, const EarthPressureSide& side);
// A sandy row from `top` to `bottom` (R5.1/R5.2 = ka, R6.3/R6.4 = p) and a clay row.
EarthPressureRow sand_row(double top, double bottom, double ka, double p_top, double p_bottom);
EarthPressureRow clay_row(double top, double bottom, double c, double p_top, double p_bottom);
EarthPressureSide two_row_side();
// A SHINDO block of two layers (sand above the water, clay below it).
std::string sik_shindo(int side, int shindo_method);
std::string sik_dosui(int points);
std::string sik_loads(const std::string& label, int rows);
std::string sik_etc(const std::string& label, const std::vector<std::string>& names);
std::string sik_other_forces(const std::string& label, const OtherForceList& list);
// A whole DOATSU.SIK of one or two cases.
std::string whole_sik(int case_count, int forces, int hydro_points);
