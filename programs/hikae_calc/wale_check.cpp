#include "wale_check.h"

#include "common/allocate.h"
#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "formats/member_table.h"
#include "numeric/levels.h"

namespace {

// The section modulus of one channel after `c` cm of corrosion on every face; 0 when the
// corrosion has eaten the web or a flange, or when the flanges leave no web between them (a
// table row no channel has; with H' = 0 the formula divided by zero).
double effective_modulus(const WaleRow& ch, double c) {
  if (c < 0.0001) return ch.Z;
  const double H = ch.H / 10 - c, B = ch.B / 10 - c, t1 = ch.t1 / 10 - c, t2 = ch.t2 / 10 - c;
  if (t1 <= 0.0 || t2 <= 0.0 || H <= 2 * t2) return 0.0;
  return round_dec((int_power(H, 3) * B - int_power(H - 2 * t2, 3) * (B - t1)) / 6 / H, 1);
}

// Stress of the pair of channels, N/mm2.
double stress(double M, double Z_eff) {
  return round_dec(M * 1000000 / Z_eff / 1000 / 2, 1);
}

}  // namespace

void check_wale(const HikaeCal& cal, TextWriter& trial_file, WaleResult& r) {
  r.sa1 = 140;
  r.sa2 = 210;
  r.spacing = cal.tie_spacing;
  r.years = cal.wale_corrosion_years;
  r.rate = cal.wale_corrosion_rate;
  r.corrosion = r.years * r.rate * 2;
  const double c = r.corrosion / 10;
  r.M1 = round_dec(cal.tie_spacing * r.T1 / 10, 3);
  r.M2 = round_dec(cal.tie_spacing * r.T2 / 10, 3);
  const double Zr1 = r.M1 * 100000 / 2 / r.sa1 / 100;
  const double Zr2 = r.M2 * 100000 / 2 / r.sa2 / 100;
  r.M_gov = Zr1 > Zr2 ? r.M1 : r.M2;
  r.sa_gov = Zr1 > Zr2 ? r.sa1 : r.sa2;

  auto table =
      allocate_cleared<MemberTable>("(ERROR)-腹おこし材テーブル読み込み用領域が確保できません.");
  const std::vector<WaleRow> rows =
      read_wale_table(kMaxWaleRows, "(ERROR)-腹起こしデータファイル(HROKS.DAT)が見つかりません.");
  table->row_count = static_cast<int>(rows.size());
  check_chosen_rows(cal.wale_rows, table->row_count, "HIKAE.CAL", "HROKS.DAT");
  set_chosen_flags(*table, cal.wale_row_count, cal.wale_rows);
  if (first_chosen(*table) < 0) no_row_tried("HROKS.DAT");
  int last = -1;
  bool passed = false;
  for (int k = 0; k < table->row_count && !passed; ++k) {
    if (!table->chosen[static_cast<std::size_t>(k)]) continue;
    const WaleRow& ch = rows[static_cast<std::size_t>(k)];
    const double Z_eff = effective_modulus(ch, c);
    if (Z_eff <= 0.0) continue;  // no section left: not tried
    trial_file.printf("HROKS,%1.1lf,\"2[ %1.0lf x %1.0lf x %1.1lf x %1.1lf\"\n", Z_eff, ch.H, ch.B,
                      ch.t1, ch.t2);
    trial_file.printf("RSGM1,%1.3lf,%1.1lf,%1.1lf\n", r.M1, stress(r.M1, Z_eff), r.sa1);
    if (cal.case_count == 2) {
      trial_file.printf("RSGM2,%1.3lf,%1.1lf,%1.1lf\n", r.M2, stress(r.M2, Z_eff), r.sa2);
    }
    last = k;
    r.H = ch.H;
    r.B = ch.B;
    r.t1 = ch.t1;
    r.t2 = ch.t2;
    r.Z = ch.Z;
    r.Z_eff = Z_eff;
    passed = stress(r.M_gov, Z_eff) < r.sa_gov;
  }
  if (last < 0) no_row_tried("HROKS.DAT");
  if (!passed && warn_box_yesno(0,
                                "(注意!!)-指定した最大の腹起こし材でも応力が入りません.\n\n"
                                "        処理を続行します.よろしいですか?") == -1) {
    end_run();
  }
  r.chosen_row = last + 1;
  r.sigma1 = stress(r.M1, r.Z_eff);
  r.sigma2 = stress(r.M2, r.Z_eff);
}
