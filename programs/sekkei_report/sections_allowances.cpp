/*
 * Writes three listing pages of the design conditions: allowable stresses, corrosion allowances
 * and embedment factors. Each writer puts its marker first, then the rows chosen by the type,
 * material and case codes in the CalFile records, and returns 0. The stress page goes through
 * sheet pile, general steel, tie and pile rows in that order; rows with values pass through
 * stress_row, which picks the one-case or two-case layout.
 */
#include <string>

#include "common/rounding.h"
#include "sections.h"

namespace {

// A name of 22 bytes, or of 32 (the tie-rod rows), followed by the normal value and, with two
// cases, the seismic value.
enum class NameWidth { narrow, wide };

// The formats keep both name widths in step: the first of two values follows 40 bytes (4+22+14 or
// 4+32+4), and a lone value follows 54 (4+22+28 or 4+32+18). With one case the seismic argument is
// ignored. printf pads by bytes, so a name of another length shifts within its field.
void stress_row(TextWriter& out, const CalFile& cal, NameWidth width, const std::string& name,
                double normal, double seismic) {
  const bool wide = width == NameWidth::wide;
  if (cal.case_count() == 2) {
    out.printf(wide ? "    %32s    %6.1lf N/mm$U2$Z  %6.1lf N/mm$U2$Z\n"
                    : "    %22s              %6.1lf N/mm$U2$Z  %6.1lf N/mm$U2$Z\n",
               name.c_str(), normal, seismic);
  } else {
    out.printf(wide ? "    %32s                  %6.1lf N/mm$U2$Z\n"
                    : "    %22s                            %6.1lf N/mm$U2$Z\n",
               name.c_str(), normal);
  }
}

// The stress page prints these types by name without values, and the corrosion page leaves out
// their sheet pile rows.
bool is_pc_sheet_pile(int type) {
  return type == 5 || type == 6 || type == 7;
}

// Standard values for steel: the seismic one is 1.5 times the normal one; given values above
// `threshold` replace either.
void steel_row(TextWriter& out, const CalFile& cal, const char* name, double standard,
               const CalRecord& given, double threshold) {
  // The two values are replaced independently. With a standard of 140.0 and only a normal value of
  // 150.0 given, the row shows 150.0 and 210.0, since the seismic default comes from the standard
  // and not from the given value.
  double normal = standard;
  double seismic = 1.5 * standard;
  if (given.real(1) > threshold) normal = given.real(1);
  if (given.real(2) > threshold) seismic = given.real(2);
  stress_row(out, cal, NameWidth::narrow, name, normal, seismic);
}

void sheet_pile_rows(TextWriter& out, const CalFile& cal) {
  const int type = cal.r(18).integer(1);
  if (is_pc_sheet_pile(type)) {
    out.printf("    %22s\n", " PC 矢 板             ");
  } else if (type == 4) {
    // The grade code sits in field 2 for type 4 and in field 1 for the other steel types; 1 picks
    // the lower grade and any other code the higher one.
    const bool sky400 = cal.r(19).integer(2) == 1;
    steel_row(out, cal, sky400 ? " 鋼管矢板 (SKY400)    " : " 鋼管矢板 (SKY490)    ",
              sky400 ? 140.0 : 185.0, cal.r(20), 0.1);
  } else {
    const bool sy295 = cal.r(19).integer(1) == 1;
    steel_row(out, cal, sy295 ? " 鋼 矢 板 (SY295)     " : " 鋼 矢 板 (SY390)     ",
              sy295 ? 180.0 : 235.0, cal.r(20), 0.1);
  }
}

void tie_rows(TextWriter& out, const CalFile& cal) {
  const int kind = cal.r(29).integer(1);
  // These kinds get a name but no stresses. The test also keeps kind - 2 within the three names.
  if (kind == 2 || kind == 3 || kind == 4) {
    const char* const names[] = {"タイブル", "タイケーブル", "タイロープ"};
    std::string name = names[kind - 2];
    // Padding on the right keeps the name at the left of its field, as %32s alone would push a
    // short name to the right.
    name.resize(32, ' ');
    out.printf("    %32s\n", name.c_str());
    return;
  }
  struct TieRod {
    const char* name;
    double normal;
  };
  // The seismic value is 1.5 times the normal one, rounded to whole units: 94.0 gives 141.0.
  auto row = [&](const TieRod& rod) {
    stress_row(out, cal, NameWidth::wide, rod.name, rod.normal, round_dec(1.5 * rod.normal, 0));
  };
  // A continuation row: the name is left blank and only the diameter range shows, for the two
  // materials whose stress depends on it.
  const char* const second = "                      [40mm＜φ]";
  switch (cal.r(29).integer(2)) {
    case 1:
      row({"タイロッド(SS400)     [φ≦40mm]", 94.0});
      row({second, 86.0});
      break;
    case 2:
      row({"タイロッド(SS490)     [φ≦40mm]", 110.0});
      row({second, 102.0});
      break;
    case 3:
      row({"タイロッド(高張力鋼490)         ", 130.0});
      break;
    case 4:
      row({"タイロッド(高張力鋼590)         ", 156.0});
      break;
    case 5:
      row({"タイロッド(高張力鋼690)         ", 176.0});
      break;
    // Any code other than 1 to 5, zero included, takes this row.
    default:
      row({"タイロッド(高張力鋼740)         ", 216.0});
  }
}

// Collects the materials used over all piles first, so each is listed once however many piles
// share it. If no pile has code 1 or 2, no row is printed.
void pipe_pile_rows(TextWriter& out, const CalFile& cal) {
  bool skk400 = false, skk490 = false;
  auto note = [&](int material) {
    if (material == 1) skk400 = true;
    if (material == 2) skk490 = true;
  };
  for (std::size_t i = 0; i < cal.pipe_piles.size(); ++i) {
    note(cal.pipe_joints[i].integer(1));
    // A pile's second material counts only if record 30 does not hold 1 and the pile's field 5 is
    // nonzero. Both lists are read with the same index, so pipe_joints needs an entry for each
    // pile.
    if (cal.r(30).integer(1) != 1 && cal.pipe_piles[i].real(5) != 0.0) {
      note(cal.pipe_joints[i].integer(2));
    }
  }
  // The names are numbered 1 and 2 only when both materials occur.
  if (skk400 && skk490) {
    stress_row(out, cal, NameWidth::narrow, " 杭    材1(SKK400)    ", 140.0, 210.0);
    stress_row(out, cal, NameWidth::narrow, " 杭    材2(SKK490)    ", 185.0, 277.5);
  } else if (skk400) {
    stress_row(out, cal, NameWidth::narrow, " 杭    材 (SKK400)    ", 140.0, 210.0);
  } else if (skk490) {
    stress_row(out, cal, NameWidth::narrow, " 杭    材 (SKK490)    ", 185.0, 277.5);
  }
}

void pile_rows(TextWriter& out, const CalFile& cal) {
  const int type = cal.r(31).integer(1);
  if (type == 4) {
    pipe_pile_rows(out, cal);
  } else if (type == 8) {
    // Any given value above 0.0 replaces the standard here, while sheet piles need more than 0.1.
    const bool shk400 = cal.r(32).integer(3) == 1;
    steel_row(out, cal, shk400 ? " 杭    材 (SHK400)    " : " 杭    材 (SHK490)    ",
              shk400 ? 140.0 : 185.0, cal.r(33), 0.0);
  } else {
    // There is no standard to fall back on: a value not above zero prints as 0.0, and the seismic
    // one is not derived from the normal one.
    const CalRecord& given = cal.r(33);
    stress_row(out, cal, NameWidth::narrow, " 任 意 杭             ",
               given.real(1) > 0.0 ? given.real(1) : 0.0,
               given.real(2) > 0.0 ? given.real(2) : 0.0);
  }
}

// The format must take a double, an int and a double, in that order. Its text has to agree with
// factor: the "2 x" rows pass 2.0, so 0.020 mm over 50 years gives 2.00 mm.
void corrosion_row(TextWriter& out, const char* format, double rate, int years, double factor) {
  out.printf(format, rate, years, round_dec(factor * rate * years, 2));
}

// A given factor counts from 0.001 on.
double factor_or_default(double given, double standard) {
  return given >= 0.001 ? given : standard;
}

}  // namespace

int write_sec_allow_stress(TextWriter& out, const CalFile& cal) {
  out.write("@-08\n");
  out.write(cal.case_count() == 2
                ? "                                             常　時　   　地震時\n"
                : "                                                   　   　常　時\n");
  sheet_pile_rows(out, cal);
  stress_row(out, cal, NameWidth::narrow, " 一般鋼材 (SS400)     ", 140.0, 210.0);
  tie_rows(out, cal);
  pile_rows(out, cal);
  out.write("\n");
  return 0;
}

int write_sec_corrosion(TextWriter& out, const CalFile& cal) {
  out.write("@-09\n");
  const CalRecord& rates = cal.r(25);
  const int years = cal.r(26).integer(1);
  // One positive rate is enough to print both sides, so the other row may show 0.000.
  if ((rates.real(1) > 0.0 || rates.real(2) > 0.0) && !is_pc_sheet_pile(cal.r(18).integer(1))) {
    corrosion_row(out,
                  cal.r(18).integer(1) == 4
                      ? "     鋼管矢板   （海側）       %6.3lf mm/年 x%3d 年 = %5.2lf  mm\n"
                      : "     鋼 矢 板   （海側）       %6.3lf mm/年 x%3d 年 = %5.2lf  mm\n",
                  rates.real(1), years, 1.0);
    corrosion_row(out, "                （陸側）       %6.3lf mm/年 x%3d 年 = %5.2lf  mm\n",
                  rates.real(2), years, 1.0);
  }
  const CalRecord& tie = cal.r(69);
  // Only tie kind 1 has a corrosion row; the 腹おこし row below depends on its own rate alone.
  if (cal.r(29).integer(1) == 1 && tie.real(1) > 0.0) {
    corrosion_row(out, "    タイロッド             2 x %6.3lf mm/年 x%3d 年 = %5.2lf  mm\n",
                  tie.real(1), tie.integer(2), 2.0);
  }
  if (tie.real(3) > 0.0) {
    corrosion_row(out, "     腹おこし              2 x %6.3lf mm/年 x%3d 年 = %5.2lf  mm\n",
                  tie.real(3), tie.integer(4), 2.0);
  }
  // Pile type 9 gets no row even when a rate is given.
  if (cal.r(35).real(3) > 0.0 && cal.r(31).integer(1) != 9) {
    corrosion_row(out, "     杭    材              2 x %6.3lf mm/年 x%3d 年 = %5.2lf  mm\n",
                  cal.r(35).real(3), cal.r(36).integer(1), 2.0);
  }
  out.write("\n");
  return 0;
}

int write_sec_embed_factor(TextWriter& out, const CalFile& cal) {
  out.write("@-10\n");
  const CalRecord& f = cal.r(91);
  const bool two = cal.case_count() == 2;
  const int method = cal.r(17).integer(1);
  // Record 91 holds two pairs of factors. Methods 1 and 3 use fields 1 and 2 and print a bare
  // factor; the others use fields 3 and 4 and print a multiple of the calculated embedment length.
  if (method == 1 || method == 3) {
    // Field 2 of record 17 changes only the normal default; the seismic default stays 1.2 either
    // way.
    const double normal_default = cal.r(17).integer(2) == 1 ? 1.5 : 1.2;
    out.printf("                            （常　時）                %3.1lf倍\n",
               factor_or_default(f.real(1), normal_default));
    if (two) {
      out.printf("                            （地震時）                %3.1lf倍\n",
                 factor_or_default(f.real(2), 1.2));
    }
  } else {
    out.printf("                            （常　時）  計算根入れ長の%3.1lf倍\n",
               factor_or_default(f.real(3), 1.2));
    if (two) {
      out.printf("                            （地震時）  計算根入れ長の%3.1lf倍\n",
                 factor_or_default(f.real(4), 1.2));
    }
  }
  return 0;
}
