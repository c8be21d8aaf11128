// CAL_FILE.DAT and the header of NEIRE.SIK (the levels, cases and rules the outside embedment
// calculation was given), each read by its own reader.
#include <cmath>
#include <string>

#include "cal_file.h"
#include "common/textfile.h"
#include "neire_sik.h"
#include "stated_values.h"

namespace {

using namespace quantity;

// Field k of record n (the record `r`), stated as `quantity` at `decimals` places.
void cal_field(FileStatements& f, const std::string& quantity, int n, const CalRecord& r, int k,
               int decimals, CodeMap code = same_code) {
  if (static_cast<std::size_t>(k) > r.fields.size()) return;  // a record the job does without
  const double value = code(r.real(k));
  // A code that its map turns into NaN is left unstated, as rounding NaN in values_agree would
  // give no meaningful number.
  if (std::isnan(value)) return;
  // The text keeps the file's own code while the value carries the mapped one, so a stop quotes
  // the code as the file has it. With n 11 and k 5 the place reads R11.5.
  f.add_value(quantity, r.line, "R" + std::to_string(n) + "." + std::to_string(k),
              format("%.*f", decimals, r.real(k)), value, decimals);
}

// R30.4: 1 starts the failure plane at the design sea bottom, any other value at the virtual sea
// bottom of the free earth support method (R17.1 = 1); KUIHAN.CAL's 1 and 2.
void failure_plane_start(FileStatements& f, const CalFile& cal) {
  const CalRecord& r = cal.r(30);
  // R30.4 = 0 with R17.1 = 1 is shown as 0 and compared as 2; R30.4 = 0 with R17.1 = 2 states
  // nothing.
  if (r.integer(4) != 1 && cal.r(17).integer(1) != 1) return;
  f.add_value(kFailurePlaneStart, r.line, "R30.4", std::to_string(r.integer(4)),
              r.integer(4) == 1 ? 1 : 2, 0);
}

// Quantities are matched by their text, so the side and the labels must be spelled as the other
// files' readers spell them: a differing label makes a quantity of its own, and its disagreement
// goes unreported.
void cal_layers(FileStatements& f, const char* side, int n, const std::vector<CalSoilLayer>& list) {
  // Fields 1-7: top, γt, γsat, (the soil kind, not read), φ, c0, c grad.
  const std::pair<int, const char*> fields[] = {{1, "上端"}, {2, "γt"}, {3, "γsat"},
                                                {5, "φ"},    {6, "c0"}, {7, "c の増加率"}};
  // Runs parallel to `fields`, one precision per entry. The last, 1, is coarser than DOATSU.CAL's
  // 2, so 0.25 there agrees with 0.3 here: both round to 3 tenths.
  const int decimals[] = {2, 1, 1, 1, 1, 1};
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t k = 0; k < std::size(fields); ++k) {
      cal_field(f, layer(side, i, fields[k].second), n, list[i].layer, fields[k].first,
                decimals[k]);
    }
  }
}

// States the number of forces of a case, then four values per force: c = 0 takes the normal case
// from R14.1 and R15, c = 1 the seismic case from R14.2 and R16.
void cal_forces(FileStatements& f, const CalFile& cal) {
  for (int c = 0; c < 2; ++c) {
    const std::vector<CalRecord>& forces = c == 0 ? cal.forces_normal : cal.forces_seismic;
    cal_field(f, c == 0 ? kForcesNormal : kForcesSeismic, 14, cal.r(14), c + 1, 0);
    const char* const what[] = {"鉛直力", "作用位置 x", "水平力", "作用位置"};
    const int decimals[] = {1, 2, 1, 2};
    for (std::size_t i = 0; i < forces.size(); ++i) {
      for (int k = 1; k <= 4; ++k) {
        cal_field(f, force(c, i, what[k - 1]), 15 + c, forces[i], k, decimals[k - 1]);
      }
      // R81 holds the kinds of each case's first three forces.
      if (i < 3) {
        // The normal case takes fields 1-3 and the seismic case 4-6: c = 1 with i = 2 gives 3 + 2
        // + 1 = 6. Without the bound on i, a fourth normal force would read the first seismic
        // kind.
        cal_field(f, force(c, i, "荷重種別"), 81, cal.r(81), 3 * c + static_cast<int>(i) + 1, 0,
                  force_kind);
      }
    }
  }
}

// The counts are stated besides the items because an item that one file alone holds has nothing to
// disagree with; the differing count is what shows it.
void cal_superstructure(FileStatements& f, const CalFile& cal) {
  cal_field(f, kPoints, 54, cal.r(54), 1, 0);
  for (std::size_t i = 0; i < cal.points.size(); ++i) {
    cal_field(f, point(i, "x"), 55, cal.points[i], 2, 2);
    cal_field(f, point(i, "高さ"), 55, cal.points[i], 3, 2);
  }
  cal_field(f, kBlocks, 58, cal.r(58), 1, 0);
  for (std::size_t i = 0; i < cal.blocks.size(); ++i) {
    for (int k = 1; k <= 3; ++k) {
      // γ1 to γ3 sit in fields 4 to 6 of the block's head. The temporary string behind c_str()
      // lives until the whole call ends.
      cal_field(f, block(i, ("γ" + std::to_string(k)).c_str()), 60, cal.blocks[i].head, k + 3, 1);
    }
  }
  cal_field(f, kCheckPoints, 62, cal.r(62), 1, 0);
  for (std::size_t i = 0; i < cal.check_points.size(); ++i) {
    cal_field(f, check_point(i, "静止摩擦係数"), 65, cal.check_points[i].head, 3, 2);
  }
}

void cal_piles(FileStatements& f, const CalFile& cal) {
  cal_field(f, kPileCount, 37, cal.r(37), 1, 0);
  for (std::size_t i = 0; i < cal.pipe_piles.size(); ++i) {
    const CalRecord& p = cal.pipe_piles[i];
    const std::pair<int, const char*> fields[] = {
        {1, "間隔"},   {2, "杭長"},       {3, "外径"},  {4, "上杭の肉厚"},
        {5, "上杭長"}, {6, "下杭の肉厚"}, {7, "傾斜角"}};
    const int decimals[] = {2, 2, 1, 1, 2, 1, 1};
    for (std::size_t k = 0; k < std::size(fields); ++k) {
      cal_field(f, pile(i, fields[k].second), 38, p, fields[k].first, decimals[k]);
    }
    // Joints and reinforcement go with the piles by index, and either list may be shorter; a pile
    // past the end of both states just its R38 values.
    if (i < cal.pipe_joints.size()) {
      const CalRecord& j = cal.pipe_joints[i];
      cal_field(f, pile(i, "上杭の材質"), 72, j, 1, 0);
      cal_field(f, pile(i, "下杭の材質"), 72, j, 2, 0);
      cal_field(f, pile(i, "埋込長"), 72, j, 3, 2);
      cal_field(f, pile(i, "押込みの h"), 72, j, 4, 2);
      cal_field(f, pile(i, "引抜きの h"), 72, j, 5, 2);
    }
    if (i < cal.pipe_reinforcement.size()) {
      cal_field(f, pile(i, "押込みの pw"), 77, cal.pipe_reinforcement[i], 1, 3);
      cal_field(f, pile(i, "引抜きの pw"), 77, cal.pipe_reinforcement[i], 2, 3);
    }
  }
}

void read_cal_values(FileStatements& f) {
  CalFile cal;
  read_cal_file(cal);
  struct Field {
    int n, k;
    const char* quantity;
    int decimals;
    CodeMap code = same_code;
  };
  // The decimals bound how finely a value is compared: a required factor of 1.24 in NEIRE.SIK
  // agrees with 1.2 here, as both round to 12 tenths. A code that another file spells differently
  // needs its map to the common spelling.
  const Field fields[] = {
      {3, 2, kCases, 0},
      {4, 1, kGround, 2},
      {4, 5, kSlabBottom, 2},
      {4, 6, kPlatformA, 2},
      {5, 1, kSeaBottom, 2},
      {5, 4, kCalcBottom, 2},
      {6, 1, kGammaWater, 1},
      {6, 2, kHighWater, 2},
      {6, 3, kFrontWater, 2},
      {6, 4, kResidualWater, 2},
      {7, 1, kCohesionLevel, 2},
      {7, 2, kClayAngleNormal, 1},
      {7, 3, kClayAngleSeismic, 1},
      {8, 1, kSurchargeX, 2},
      {9, 1, kSurchargeNormal, 1},
      {10, 1, kSurchargeSeismic, 1},
      {11, 5, kKh, 2},
      {12, 1, kShindoMethod, 0},
      {12, 3, kShindoRounding, 0, zero_or_one},
      {13, 3, kSeismicClay, 0, seismic_clay_rule},
      {17, 1, kEmbedmentMethod, 0, one_or_zero},
      {17, 6, kPlatformB, 2},
      {29, 1, kTieKind, 0},
      {29, 2, kTieMaterial, 0},
      {29, 3, kTieSpacing, 2},
      {30, 1, kPileMethod, 0, pile_method},
      {30, 2, kPileTip, 0, pile_tip},
      {30, 3, kShareWidth, 2},
      {31, 1, kPileType, 0},
      {34, 1, kPileYoung, 1},
      {35, 3, kPileRate, 3},
      {36, 1, kPileYears, 0},
      {48, 1, kLandLayers, 0},
      {51, 1, kSeaLayers, 0},
      {68, 1, kQuX, 1},
      {69, 1, kTieRate, 3},
      {69, 2, kTieYears, 0},
      {69, 3, kWaleRate, 3},
      {69, 4, kWaleYears, 0},
      {70, 1, kBuckling, 0, one_or_zero},
      {71, 1, kMomentRule, 0, one_or_zero},
      {74, 1, kConcrete, 1},
      {76, 2, kHydrodynamic, 0, one_or_zero},
      {76, 7, kNaturalAngleNormal, 1},
      {76, 8, kNaturalAngleSeismic, 1},
      {78, 1, kJointMethod, 0},
      {86, 1, kNormalClay, 0, normal_clay_rule},
      {90, 1, kWeightPush, 0, zero_or_one},
      {90, 2, kWeightPull, 0, zero_or_one},
      {91, 1, kRequiredNormal, 1},
      {91, 2, kRequiredSeismic, 1},
      {91, 5, kAlphaNormal, 1},
      {91, 6, kAlphaSeismic, 1},
      {94, 1, kRounding, 0},
      {96, 1, kAxialSpring, 0, zero_or_one},
  };
  for (const Field& x : fields) cal_field(f, x.quantity, x.n, cal.r(x.n), x.k, x.decimals, x.code);
  // The chosen rows of the tie kind in use (R82 per kind).
  const int tie_kind = cal.r(29).integer(1);
  // The bound keeps the index inside tie_rows, where kind 1 is at index 0; a kind outside it
  // states no row count.
  if (tie_kind >= 1 && tie_kind <= kTieKinds) {
    cal_field(f, kTieRows, 82, cal.tie_rows[static_cast<std::size_t>(tie_kind - 1)].count, 1, 0,
              row_count);
  }
  cal_field(f, kWaleRows, 84, cal.wale_rows.count, 1, 0, row_count);
  failure_plane_start(f, cal);
  cal_layers(f, "陸側", 49, cal.land_layers);
  cal_layers(f, "海側", 52, cal.sea_layers);
  cal_forces(f, cal);
  cal_superstructure(f, cal);
  cal_piles(f, cal);
}

// NEIRE.SIK's header: place "ヘッダー L 行目 k 番目" (its data lines, labels aside).
void neire_field(FileStatements& f, const std::string& quantity, int line, int k, double value,
                 int decimals, CodeMap code = same_code) {
  f.add_value(quantity, 0, format("ヘッダー %d 行目 %d 番目", line, k),
              format("%.*f", decimals, value), code(value), decimals);
}

void read_neire_values(FileStatements& f) {
  TextReader in;
  if (!in.open(f.file())) return;
  NeireSikHeader h;
  read_neire_sik_header(in, h);
  // The numbers are positions in the header, not a running count, so they skip the values that are
  // not stated here.
  neire_field(f, kRounding, 1, 1, h.rounding_rule, 0);
  neire_field(f, kCases, 1, 3, h.case_count, 0);
  neire_field(f, kEmbedmentMethod, 1, 4, h.embedment_method, 0, one_or_zero);
  neire_field(f, kRequiredNormal, 1, 6, h.required_factor_input[0], 3);
  neire_field(f, kRequiredSeismic, 1, 7, h.required_factor_input[1], 3);
  neire_field(f, kSeaBottom, 2, 1, h.sea_bottom_level, 3);
  neire_field(f, kSlabBottom, 2, 3, h.platform_bottom_level, 3);
}

}  // namespace

// The name given here is the one a disagreement prints and the one matched exactly against a
// program's `reads`, so both must spell it alike.
void state_cal_file(std::vector<StatedValue>& out) {
  state_file(out, "CAL_FILE.DAT", read_cal_values);
}

void state_neire_sik(std::vector<StatedValue>& out) {
  state_file(out, "NEIRE.SIK", read_neire_values);
}
