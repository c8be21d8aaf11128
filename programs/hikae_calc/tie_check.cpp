/*
 * Picks a tie member for the tensions of up to two load cases. Both checks turn the reactions R1
 * and R2 into tensions, read a member table, mark the chosen rows and walk them in table order
 * until one is strong enough, logging the rows they try. Rods are judged by required diameter and
 * may need a second pass at lower stresses; the other kinds are judged by tension alone. When no
 * row passes, the user is asked whether to go on with the last one tried.
 */
#include "tie_check.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "common/allocate.h"
#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "formats/member_table.h"
#include "numeric/angles.h"

namespace {

// sa1 belongs to the first load case and sa2 to the second, in N/mm2; each sa2 is 1.5 times its
// sa1, as with 94 and 141.
struct RodMaterial {
  const char* name;
  double sa1, sa2;                // any diameter, or up to 40 mm for SS400 and SS490
  double sa1_over40, sa2_over40;  // 0: no second pass
};

// Looked up by position with tie_rod_material - 1, so the order of the entries is tied to the
// input values 1 to 6.
const RodMaterial kRodMaterials[] = {
    {"SS400", 94, 141, 86, 129},     {"SS490", 110, 165, 102, 153},
    {"高張力鋼490", 130, 195, 0, 0}, {"高張力鋼590", 156, 234, 0, 0},
    {"高張力鋼690", 176, 264, 0, 0}, {"高張力鋼740", 216, 324, 0, 0},
};

// Spacing times reaction is the horizontal pull, and dividing by the cosine turns it along the
// tie: 2.0 * 100 / cos 60° gives 400.000.
double tension(const HikaeCal& cal, double reaction) {
  return round_dec(cal.tie_spacing * reaction / std::cos(cal.tie_angle * kRadPerDegree), 3);
}

void write_tizai(TextWriter& trial_file, const HikaeCal& cal, const char* name) {
  trial_file.printf("TIZAI,%d,%d,\"%s\"\n", cal.tie_kind, cal.tie_rod_material, name);
}

// The chosen diameters of TIRDD.DAT, -1 for a row not chosen.
std::array<double, kMaxTableRows> read_diameters(const HikaeCal& cal, MemberTable& table) {
  const std::vector<TieRodRow> rows = read_tie_rod_table(
      kMaxTableRows, "(ERROR)-タイロッド標準寸法ファイル(TIRDD.DAT)が見つかりません.");
  table.row_count = static_cast<int>(rows.size());
  check_chosen_rows(cal.tie_rows, table.row_count, "HIKAE.CAL", "TIRDD.DAT");
  set_chosen_flags(table, cal.tie_row_count, cal.tie_rows);
  // Kept by table row and not packed, so the index that rod_pass returns is also the row of the
  // table.
  std::array<double, kMaxTableRows> diameters;
  diameters.fill(-1.0);
  for (int r = 0; r < table.row_count; ++r) {
    const auto k = static_cast<std::size_t>(r);
    if (table.chosen[k]) diameters[k] = rows[k].D;
  }
  return diameters;
}

double net_section(double D, double corrosion) {
  return round_dec((D - corrosion) * (D - corrosion) * std::numbers::pi / 4, 2);
}

// The stress formula T * 1000 / (π d² / 4) = sa solved for d, with the corrosion added back: 200
// kN at 130 N/mm2 without corrosion gives 44.26 mm. The absolute value keeps the root defined for
// a negative tension.
double required_diameter(double T, double sa, double corrosion) {
  return round_dec(2 * std::sqrt(std::fabs(T) * 1000 / std::numbers::pi / sa) + corrosion, 2);
}

// One pass over the chosen rows against the stresses in `r`; the row index taken (the chosen
// one, or the last tried). A row with no net section after corrosion (none, or one that rounds
// to 0.00 mm2) is not tried.
int rod_pass(const HikaeCal& cal, const std::array<double, kMaxTableRows>& diameters, int row_count,
             TextWriter& trial_file, TieRodResult& r) {
  r.d_req1 = required_diameter(r.T1, r.sa1, r.corrosion);
  r.d_req2 = required_diameter(r.T2, r.sa2, r.corrosion);
  const double governing = r.d_req1 > r.d_req2 ? r.d_req1 : r.d_req2;
  int last = -1;
  for (int k = 0; k < row_count; ++k) {
    const double D = diameters[static_cast<std::size_t>(k)];
    // The corrosion test has to come before net_section, which squares the difference and would
    // give an 8 mm rod with 10 mm of corrosion a positive area.
    if (D < 0.0 || D <= r.corrosion) continue;
    const double A = net_section(D, r.corrosion);
    if (A <= 0.0) continue;
    trial_file.printf("T_ELM,%1.0lf,%1.2lf\n", D, A);
    // Tension, stress and allowable stress, then the limits up to and over 40 mm; the last stays 0
    // until a second pass sets it.
    trial_file.printf("T_TA1,%1.3lf,%1.0lf,%1.0lf,%1.0lf,%1.0lf\n", r.T1,
                      round_dec(r.T1 * 1000 / A, 0), r.sa1, r.sa1_upto40, r.sa1_over40);
    if (cal.case_count == 2) {
      trial_file.printf("T_TA2,%1.3lf,%1.0lf,%1.0lf,%1.0lf,%1.0lf\n", r.T2,
                        round_dec(r.T2 * 1000 / A, 0), r.sa2, r.sa2_upto40, r.sa2_over40);
    }
    last = k;
    // The diameter decides, not the rounded stress just written, and an equal diameter fails. The
    // first row that passes is taken, so it is the thinnest only if the table ascends.
    if (D > governing) return last;
  }
  // This call must not return, because the caller indexes the diameters with the result.
  if (last < 0) no_row_tried("TIRDD.DAT");
  if (warn_box_yesno(0,
                     "(注意!!)-計算したタイロッド径が大きすぎます.\n\n      "
                     "処理を続行します.よろしいですか?") == -1) {
    end_run();
  }
  return last;
}

}  // namespace

void check_tie_rod(const HikaeCal& cal, TextWriter& trial_file, TieRodResult& r) {
  auto table = allocate_cleared<MemberTable>(kMemberTableMemoryText);
  const std::array<double, kMaxTableRows> diameters = read_diameters(cal, *table);
  if (cal.tie_rod_material < 1 || cal.tie_rod_material > 6) {
    fatal_input("(ERROR)-タイロッドの材質の指定が間違っています.", hikae_item_place(cal, 26));
  }
  const RodMaterial& m = kRodMaterials[cal.tie_rod_material - 1];
  const bool has_over40 = m.sa1_over40 > 0;
  r.sa1 = m.sa1;
  r.sa2 = m.sa2;
  // For the other materials these fields stay at their cleared 0.
  if (has_over40) {
    r.sa1_upto40 = m.sa1;
    r.sa2_upto40 = m.sa2;
  }
  if (first_chosen(*table) < 0) no_row_tried("TIRDD.DAT");
  r.years = cal.tie_corrosion_years;
  r.rate = cal.tie_corrosion_rate;
  // The yearly rate comes off both sides of the diameter: 50 years at 0.1 mm make 10 mm.
  r.corrosion = r.years * r.rate * 2;
  r.spacing = cal.tie_spacing;
  r.angle = cal.tie_angle;
  r.T1 = tension(cal, r.R1);
  r.T2 = tension(cal, r.R2);
  write_tizai(trial_file, cal, m.name);
  int taken = rod_pass(cal, diameters, table->row_count, trial_file, r);
  r.D = diameters[static_cast<std::size_t>(taken)];
  // The stress class depends on the rod picked, so it is known only after a full pass. A rod of
  // exactly 40 mm keeps the first stresses.
  if (has_over40 && r.D > 40.0) {
    // The allowable stresses of thicker rods are lower: size again, and keep only these trials.
    r.sa1 = r.sa1_over40 = m.sa1_over40;
    r.sa2 = r.sa2_over40 = m.sa2_over40;
    trial_file.discard();
    trial_file.create_or_fatal("HIKAE.TRL");
    write_tizai(trial_file, cal, m.name);
    // Starts again from the first row, so rods of 40 mm and less are also tried at the reduced
    // stresses.
    taken = rod_pass(cal, diameters, table->row_count, trial_file, r);
    r.D = diameters[static_cast<std::size_t>(taken)];
  }
  // rod_pass returns only rows whose rounded section is above 0, so A cannot be 0 in the divisions
  // below.
  r.A = net_section(r.D, r.corrosion);
  r.sigma1 = round_dec(r.T1 * 1000 / r.A, 0);
  r.sigma2 = round_dec(r.T2 * 1000 / r.A, 0);
}

namespace {

// Opened under the names the messages give: names match without regard to case.
struct MemberKind {
  const char* table_name;
  const char* name;
  const char* missing_text;
  const char* warning;
};

// In the order of tie_kind 2, 3 and 4: kind 3 reads TIKBL.DAT.
const MemberKind kMemberKinds[] = {
    {"TIBL.DAT", "タイブル", "(ERROR)-タイブル寸法ファイル[TIBL.DAT]が開けません.",
     "(注意!!)-指定した最大のタイブルでも応力が入りません.\n\n      "
     "処理を続行します.よろしいですか?"},
    {"TIKBL.DAT", "タイケーブル", "(ERROR)-タイケーブル寸法ファイル[TIKBL.DAT]が開けません.",
     "(注意!!)-指定した最大のタイケーブルでも応力が入りません.\n\n      "
     "処理を続行します.よろしいですか?"},
    {"TIROP.DAT", "タイロープ", "(ERROR)-タイロープ寸法ファイル[TIROP.DAT]が開けません.",
     "(注意!!)-指定した最大のタイロープでも応力が入りません.\n\n      "
     "処理を続行します.よろしいですか?"},
};

}  // namespace

void check_tie_member(const HikaeCal& cal, TextWriter& trial_file, TieMemberResult& r) {
  // Kind 1 is the rod, which check_tie_rod handles; the test also keeps the index into
  // kMemberKinds in range.
  if (cal.tie_kind < 2 || cal.tie_kind > 4) {
    fatal_input("(ERROR)-指定したタイ材の種類は、システムに定義されていません.",
                hikae_item_place(cal, 25));
  }
  const MemberKind& kind = kMemberKinds[cal.tie_kind - 2];
  r.spacing = cal.tie_spacing;
  r.angle = cal.tie_angle;
  r.T1 = tension(cal, r.R1);
  r.T2 = tension(cal, r.R2);
  r.fixed_values = {0.0, 3.8, 2.5};

  auto table = allocate_cleared<MemberTable>(kMemberTableMemoryText);
  const std::vector<TieMemberRow> rows =
      read_tie_member_table(kind.table_name, kMaxTableRows, kind.missing_text);
  table->row_count = static_cast<int>(rows.size());
  check_chosen_rows(cal.tie_rows, table->row_count, "HIKAE.CAL", kind.table_name);
  set_chosen_flags(*table, cal.tie_row_count, cal.tie_rows);
  if (first_chosen(*table) < 0) no_row_tried(kind.table_name);

  write_tizai(trial_file, cal, kind.name);
  bool passed = false;
  for (int k = 0; k < table->row_count && !passed; ++k) {
    if (!table->chosen[static_cast<std::size_t>(k)]) continue;
    const TieMemberRow& row = rows[static_cast<std::size_t>(k)];
    // Filled in before the comparison, so after the loop r describes the row that passed or, if
    // none did, the last one tried.
    r.Ta1 = row.Ta1;
    r.Ta2 = row.Ta2;
    std::strcpy(r.member_name.data(), row.member_name.c_str());
    trial_file.printf("T_ELM,\"%s\"\n", r.member_name.data());
    trial_file.printf("T_TA1,%1.3lf,0.0,%1.3lf,0.0,0.0\n", r.T1, r.Ta1);
    if (cal.case_count == 2) trial_file.printf("T_TA2,%1.3lf,0.0,%1.3lf,0.0,0.0\n", r.T2, r.Ta2);
    // Both tensions must be strictly below their limits. T2 is compared even with one load case,
    // where an R2 of 0 makes it 0.
    passed = r.T1 < r.Ta1 && r.T2 < r.Ta2;
  }
  if (!passed && warn_box_yesno(0, kind.warning) == -1) end_run();
}
