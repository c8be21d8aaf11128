// The sheet-pile corrosion table YAITA.FDM: per section the scales of the corroded-section chart
// and the ends of its five α lines.
#pragma once

#include <array>
#include <string>

// One row of YAITA.FDM without its name (the chart's scale record).
struct YaitaScale {
  int row_id;
  int z_min;  // modulus axis, cm³/m
  int z_max;
  int z_step;  // value step between labelled grid lines
  int z_div;   // grid intervals per labelled step
  int t_min;   // corrosion-thickness axis, mm
  int t_max;
  int t_step;
  int t_div;
  std::array<double, 5> t_end;  // where the lines of α = 0, 0.25, 0.5, 0.75, 1.0 end
  bool operator==(const YaitaScale&) const = default;
};

struct YaitaRow {
  YaitaScale scale;
  std::string section_name;  // at most 47 bytes
  bool operator==(const YaitaRow&) const = default;
};

extern const char
    kYaitaMissing[];  // "(ERROR)-鋼矢板の腐食の表ﾃﾞｰﾀﾌｧｲﾙ(YAITA.FDM)がｵｰﾌﾟﾝできません."

// The row of `section_id`. Blank lines, and fields after the fourteenth numeric one, are not
// read. A missing file, a row that is not there, and any row (whatever its id) that breaks the
// layout, holds fewer or more fields than most other rows (than fourteen where no majority shows)
// or a control byte, has scales that cannot be drawn (a step or division below 1, an empty range,
// more grid lines than a chart holds), an axis beyond what a sheet-pile wall reaches or an α line
// ending off its thickness axis, end the run naming YAITA.FDM, the line and the item.
YaitaRow read_yaita_row(int section_id);
