#include "hikae_sik_fixture.h"

#include <cstdio>

#include "common/textfile.h"
#include "formats/doatsu_sik_fixture.h"
#include "programs/hikae_calc/hikae_sik_writer.h"

HikaeSikHeader fixture_header() {
  HikaeSikHeader h;
  h.rounding_rule = 0;
  h.structure_type = 1;
  h.case_count = 2;
  h.item_5 = 1;
  h.tie_kind = 1;
  h.tie_rod_material = 1;
  h.item_15 = 1;
  h.item_7 = 1;
  h.anchorage_method = 1;
  h.item_55 = 0.0;
  h.item_50 = 0.0;
  h.item_22_level = 1.5;
  h.tie_angle = 0.0;
  h.tie_length_angles = {56.9, 30.0, 37.8, 25.0};
  h.item_11_level = 0.67;
  h.item_14 = 0.15;
  h.item_16 = 0.0;
  return h;
}

TieRodResult fixture_tie_rod() {
  TieRodResult r{};
  r.years = 50;
  r.rate = 0.03;
  r.corrosion = 3.0;
  r.R1 = 80.5;
  r.R2 = 120.25;
  r.spacing = 2.0;
  r.T1 = 161.0;
  r.T2 = 240.5;
  r.sa1 = 100.0;
  r.sa2 = 150.0;
  r.d_req1 = 48.313;
  r.d_req2 = 48.21;
  r.D = 50.0;
  r.A = 1590.4;
  r.sigma1 = 101.23;
  r.sigma2 = 151.218;
  return r;
}

TieMemberResult fixture_tie_member() {
  TieMemberResult r{};
  r.R1 = 80.5;
  r.R2 = 120.25;
  r.spacing = 2.0;
  r.T1 = 161.0;
  r.T2 = 240.5;
  r.fixed_values = {0.0, 3.8, 2.5};
  r.Ta1 = 300.0;
  r.Ta2 = 450.0;
  std::snprintf(r.member_name.data(), r.member_name.size(), "%s", "F130TH");
  return r;
}

WaleResult fixture_wale() {
  WaleResult w{};
  w.years = 50;
  w.spacing = 2.0;
  w.rate = 0.03;
  w.corrosion = 3.0;
  w.T1 = 161.0;
  w.T2 = 240.5;
  w.M1 = 32.2;
  w.M2 = 48.1;
  w.M_gov = 32.2;
  w.sa1 = 140.0;
  w.sa2 = 210.0;
  w.sa_gov = 140.0;
  w.H = 200.0;
  w.B = 80.0;
  w.t1 = 7.5;
  w.t2 = 11.0;
  w.Z = 195.0;
  w.Z_eff = 160.27;
  w.sigma1 = 100.45;
  w.sigma2 = 150.04;
  return w;
}

void write_hikae_sik(const HikaeSikHeader& h, const TieRodResult& tie_rod,
                     const TieMemberResult& tie_member, const WaleResult& wale,
                     const std::string& appended) {
  TextWriter out;
  out.create_or_fatal("HIKAE.SIK");
  write_hikae_sik_header(out, h);
  if (h.tie_kind == 1)
    write_sik_tie_rod(out, tie_rod, "$ タイロッド許容応力データ");
  else
    write_sik_tie_member(out, tie_member, "$ タイロッド以外許容応力データ");
  write_sik_wale(out, wale, "$ 腹起こし許容応力データ");
  out.write(appended);
  out.close();
}

std::string chang_block_text(const std::string& line1) {
  // An anchor sheet pile SP-III (section 102) in ground of N = 10 with k = 2.0 (about 0.2 N);
  // tf, m and kgf/cm² as the outside calculation writes them.
  return "$ 控え工(チャンの方式)\n" + line1 + "\n" +
         "1.500 0.000 1.500 2.000\n"             // tie level, ground, h, k
         "0.030 50 1.500 0.000 12.000 18.000\n"  // rate, years, t, -, T normal, T seismic
         "SP-III\n"
         "1340 536 16800 6720 1206 482 15120 6048\n"  // Z, Z_B, I, I_B before; after
         "0.90 0.350 0.360 11.000 16.500\n"           // ratio, beta before/after, M per case
         "2282 3423 1800 2700 10.0\n"                 // sigma, allowable per case, reduction
         "26.8 40.2 53.6 67.0 80.4\n"                 // alpha slopes of the chart
         "0.0 2.778 2.240 8.333 8.500\n"              // -, 1/beta, l_m, 3/beta, adopted
         "2.000 -8.500 10.500 1.200 1.800\n"          // top, toe, length, y per case
         "0.0 0.0 76.4 2.1 6\n"                       // -, -, A, E mantissa, exponent
         "0.400 0.400 0.400 0.400 0.000\n";           // widths before/after, per case, M crack
}

std::string koken_block_text(const std::string& line1) {
  // The same anchor sheet pile by the 港研 method: line 7 four values, lines 8 and 9 six, line 10
  // four, and Chang's lines 11 and 12 as lines 12 and 13.
  return "$ 控え工(港研方式)\n" + line1 + "\n" +
         "1.500 0.000 1.500 0.0500\n"
         "0.030 50 1.500 0.000 12.000 18.000\n"
         "SP-III\n"
         "1340 536 16800 6720 1206 482 15120 6048\n"
         "0.90 9.000 8.500 11.000 -16.500\n"        // ratio, Bk before/after, M per case
         "2282 3423 1800 2700\n"                    // sigma, allowable per case
         "10.0 26.8 40.2 53.6 67.0 80.4\n"          // reduction, alpha slopes
         "2.500 2.800 4.200 4.500 141120 127008\n"  // l_m1 per case, D, adopted, EI x 1e4
         "2.000 0.000 4.500 -2.500\n"               // top, ground, embedment, toe
         "2.000 -2.500 4.500 1.200 1.800\n"         // top, toe, length, y per case
         "0.0 0.0 76.4 2.1 6\n"
         "0.400 0.400 0.400 0.400 3.500\n";
}

std::string koken_detail_text() {
  // D m.n = m + n / 100: each printed value shows where it was taken from.
  static const int kReals[14] = {0, 2, 8, 8, 8, 4, 6, 8, 8, 8, 8, 2, 8, 2};
  std::string text = "$ 控え工(港研方式)詳細\n";
  for (int m = 1; m <= 13; ++m) {
    for (int n = 1; n <= kReals[m]; ++n) text += format(n > 1 ? " %.2f" : "%.2f", m + n / 100.0);
    text += "\n";
  }
  return text;
}

std::string appended_blocks_text(int case_count, int rows, const std::string& anchorage) {
  std::string text = anchorage.empty() ? chang_block_text("0 102 0 0") : anchorage;
  for (int c = 0; c < case_count; ++c) {
    text += sik_side("主働側", two_row_side());
    text += sik_side("受働側", two_row_side());
    text += format("$ タイ材長さ\n%d 0 %d\n1.0 2.0 3.0 4.0 5.0\n", rows, rows / 2);
    for (int r = 0; r < rows; ++r) text += format("%d.0 %d.5 30.0 40.0\n", r, r);
  }
  return text + "$ タイ材長さの決定\n10.5 11.5 12.5 13.5\n";
}
