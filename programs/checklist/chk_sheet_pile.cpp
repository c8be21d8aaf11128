/*
 * Lists the front sheet pile input as check-list pages @-9 to @-12: calculation conditions, pile
 * conditions, freely chosen sections and pipe sections. The calculation method and the pile type
 * steer which items appear, and seismic values are printed where the input has two cases. Pages
 * @-11 and @-12 exclude each other, since they need pile type 3 and 4; for another type their
 * writers return 0 before printing anything.
 */
#include <vector>

#include "chk_page.h"
#include "chk_pages.h"
#include "common/allocate.h"
#include "formats/sheet_pile_sections.h"
#include "switches.h"

int write_chk_pile_calc(TextWriter& out, const CalFile& cal) {
  const bool two = case_count(cal) == 2;
  const int method = sheet_pile_method(cal);
  const CalRecord& factors = cal.r(91);
  page_head(out, "@-9", "【前面矢板-計算条件】");
  const char* const methods[] = {"フリーアースサポート法", "たわみ曲線法"};
  // The list names methods 1 and 2; method 3 gets its name from the fallback text.
  choice(out, " ◎ 矢板の計算方法            ", name_of(method, 1, methods, "ロウの方法"));
  out.write(" ◎ フリーアースサポート法根入れ安全率 \n");
  // The F values here are fixed text that goes with the soil choice. The factors given in the
  // input follow from record 91.
  out.write(cal.r(17).integer(2) == 1 ? "  ◇                          砂質土 F=1.5\n"
                                      : "  ◇                          粘性土 F=1.2\n");
  out.printf("  ◇ 常  時                   %16.1lf\n", factors.real(1));
  if (two) out.printf("  ◇ 地震時                   %16.1lf\n", factors.real(2));
  // Record 91 keeps two pairs of factors: fields 1 and 2 are printed for every method, fields 3
  // and 4 for the deflection curve method alone.
  if (method == 2) {
    out.write(" ◎ たわみ曲線法根入れ安全率  \n");
    out.printf("  ◇ 常  時                   %16.1lf\n", factors.real(3));
    if (two) out.printf("  ◇ 地震時                   %16.1lf\n", factors.real(4));
  }
  const int range = cal.r(17).integer(3);
  if (method == 1 || method == 3) {
    choice(out, " ◎ モーメントの計算範囲      ",
           range == 1 ? "棚版底面～仮想海底面の範囲" : "棚版底面～海底面までの範囲");
  }
  // The assumed sea bottom matters only when the moment range ends there, which is range 1. Method
  // 2 has no such range, so a leftover value in the field must not bring up these lines.
  if (method != 2 && range == 1) {
    const CalRecord& bottom = cal.r(87);
    choice(out, " ◎ 仮想海底面                ",
           bottom.integer(1) == 0 ? "主働側・受働側強度のつりあい位置" : "任意指定");
    // Levels are read from the input only for a user-set position; with 0 the position is where
    // the active and passive intensities balance, and there is no level to list.
    if (bottom.integer(1) == 1) {
      out.write(" ◎ 仮想海底面位置(m)\n");
      out.printf("  ◇ 常  時                   %16.3lf\n", bottom.real(2));
      if (two) out.printf("  ◇ 地震時                   %16.3lf\n", bottom.real(3));
    }
  }
  out.write(" ◎ 主働土圧計算方法\n");
  const char* const active[] = {"背面土と上載荷重を考慮せずに土圧を計算",
                                "背面土と上載荷重を考慮して土圧を計算"};
  choice(out, "  ◇ 崩壊面が棚版と交わらない ",
         name_of(cal.r(17).integer(5), 1, active, "自然崩壊角を用いて土圧を計算"));
  out.printf(" ◎ 棚前面からの距離(m)       %16.2lf\n", cal.r(17).real(6));
  if (method == 3) {
    out.write(" ◎ ロウの方法\n");
    out.printf("  ◇ 地盤反力係数(MN/m$U3$Z)      %16.1lf\n", cal.r(76).real(3));
    out.write("  ◇ Mmax,タイ材取付点反力修正用\n");
    choice(out, "     断面性能                 ",
           cal.r(76).integer(6) == 0 ? "腐食前を使用" : "腐食後を使用");
  }
  out.printf(" ◎ 根入れ長丸め単位(m)       %1.1lfm 単位で丸める\n", cal.r(75).real(1));
  choice(out, " ◎ 根入れ深度                ",
         cal.r(76).integer(4) == 1 ? "根入れ深度に入力値を使用" : "根入れ深度に計算値を使用");
  // The depth field counts only when the input chooses it over the calculated depth, so it is not
  // shown otherwise.
  if (cal.r(76).integer(4) == 1) {
    out.printf("  ◇ 根入れ深度(m)            %16.2lf\n", cal.r(76).real(5));
  }
  out.write("\n");
  return 0;
}

int write_chk_pile_cond(TextWriter& out, const CalFile& cal) {
  const int type = sheet_pile_type(cal);
  page_head(out, "@-10", "【前面矢板-矢板条件】");
  // The PC sheet piles (5 to 7) have no name here: their line ends all the same, so that the
  // next item keeps its own line. A code outside the input's range keeps the glued line.
  const char* const types[] = {"U型矢板", "Z型矢板", "矢板任意指定", "鋼管矢板指定", "", "", ""};
  choice(out, " ◎ 矢板の形式                ", name_of(type, 1, types, nullptr));
  if (type == 1) {
    const char* const forms[] = {"改良型[添え字A,Lがつく]", "一般型"};
    choice(out, " ◎ U型矢板形式              ", name_of(cal.r(18).integer(2), 1, forms, "広幅型"));
  }
  // Record 19 keeps two separate steel grade codes: field 2 for pipe sheet piles, field 1 for all
  // other types. Reading the wrong field would print a grade that does not belong to the pile.
  if (type == 4) {
    choice(out, " ◎ 矢板の材質                ", cal.r(19).integer(2) == 1 ? "SKY400" : "SKY490");
  } else {
    choice(out, " ◎ 矢板の材質                ", cal.r(19).integer(1) == 1 ? "SY295" : "SY390");
  }
  out.write(" ◎ 矢板の許容応力度(N/mm2)\n");
  out.printf("  ◇ 常  時                   %16.1f\n", cal.r(20).real(1));
  if (case_count(cal) == 2) out.printf("  ◇ 地震時                   %16.1f\n", cal.r(20).real(2));
  out.printf(" ◎ ヤング係数(kN/mm$U2$Z)        %16.1lf\n", cal.r(21).real(1));
  out.write(" ◎ 腐食速度(mm/年)\n");
  out.printf("  ◇ 海側                     %16.3lf\n", cal.r(25).real(1));
  out.printf("  ◇ 陸側                     %16.3lf\n", cal.r(25).real(2));
  const CalRecord& life = cal.r(26);
  out.printf(" ◎ 耐用年数(年)              %16d\n", life.integer(1));
  // The reduction factor is listed for freely chosen sections (type 3) alone.
  if (type == 3) out.printf(" ◎ 矢板の低減率              %16.1lf\n", life.real(2));
  choice(out, " ◎ 鋼矢板腐食後断面性能SW    ",
         life.integer(3) == 0 ? "断面係数から断面二次モーメントを算出"
                              : "残存断面性能から断面係数・断面二次モーメントを算出");
  // 0 stands for a rounding rule and not for a digit count, so it needs its own text; other values
  // are printed as the number of digits.
  if (life.integer(4) == 0) {
    choice(out, " ◎ 鋼矢板の有効桁数          ", "0:小数点以下1桁目を四捨五入");
  } else {
    out.printf(" ◎ 鋼矢板の有効桁数          %d 桁\n", life.integer(4));
  }
  out.write("\n");
  return 0;
}

int write_chk_any_sheetpile(TextWriter& out, const CalFile& cal) {
  if (sheet_pile_type(cal) != 3) return 0;
  page_head(out, "@-11", "【前面矢板-矢板任意指定】");
  // The two id lists are kept apart because they are looked up by different loaders, although the
  // page numbers their sections in one sequence.
  std::vector<int> chosen_table_ids, chosen_added_ids;
  for (const CalRecord& r : cal.section_ids) chosen_table_ids.push_back(r.integer(1));
  for (const CalRecord& r : cal.added_section_ids) chosen_added_ids.push_back(r.integer(1));
  const auto section_rows = allocate_cleared<SectionRows>(kSectionRowsMemory);
  load_sheet_pile_rows(*section_rows, chosen_table_ids);
  // The added sections go behind the table sections, hence the offset. With 3 table ids and 2
  // added ids they fill rows 3 and 4, and the loop below prints five rows numbered 1 to 5.
  load_added_sheet_piles(*section_rows, chosen_added_ids, chosen_table_ids.size());
  out.write(" NO      矢板の名称      I (cm$U4$Z/m)　  Z (cm$U3$Z/m)　  A (cm$U2$Z/m)\n");
  const std::size_t rows = chosen_table_ids.size() + chosen_added_ids.size();
  for (std::size_t i = 0; i < rows; ++i) {
    const ChosenSection& row = section_rows->rows[i];
    out.printf(" %2d  %-18s  %10.0lf  %10.0lf  %10.1lf\n", static_cast<int>(i + 1), row.name, row.I,
               row.Z, row.A);
  }
  out.write("\n");
  return 0;
}

int write_chk_pipe_sheetpile(TextWriter& out, const CalFile& cal) {
  if (sheet_pile_type(cal) != 4) return 0;
  page_head(out, "@-12", "【前面矢板-鋼管矢板指定】");
  out.write(" NO   外径(mm)   厚さ(mm)   継手有効間隔(mm)   継ぎ手SW\n");
  const char* const joints[] = {"(L-T)型[L-65x65x8]", "(P-T)型[φ165.2xt9.0]",
                                "(P-P)型[φ165.2xt11.0]", "(L-T)型[L-75x75x9]",
                                "(L-T)型[L-100x75x10]"};
  // Both tables run over the same records, so a number in the second table means the same pipe as
  // in the first.
  const std::vector<CalRecord>& pipes = cal.pipe_sheet_piles;
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    out.printf(" %2d    %7.1lf    %7.1lf    %15.1lf    %s\n", static_cast<int>(i + 1),
               pipes[i].real(2), pipes[i].real(3), pipes[i].real(4),
               name_of(pipes[i].integer(1), 1, joints, " -----"));
  }
  out.write("\n");
  out.write(" NO    I (cm$U4$Z/m)　  Z (cm$U3$Z/m)　  A (cm$U2$Z/m)\n");
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    out.printf(" %2d   %10.0lf   %10.0lf   %10.1lf\n", static_cast<int>(i + 1), pipes[i].real(5),
               pipes[i].real(6), pipes[i].real(7));
  }
  return 0;
}
