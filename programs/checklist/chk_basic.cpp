/*
 * Writes the basic-condition pages of the checklist: general data and heights, then water, soil
 * and loads, then the earthquake conditions. Each function appends its page to the shared writer,
 * starting with the marker by which the pages are later split. Items that depend on a choice are
 * printed only where that choice applies, so the length of a page varies with the input.
 */
#include "chk_page.h"
#include "chk_pages.h"
#include "switches.h"

int write_chk_basic1(TextWriter& out, const CalFile& cal) {
  page_head(out, "@-1", "【基本条件-その1】");
  // The label and bracket in front keep the input text away from the start of the line, where an
  // "@" would be taken for a page marker. The name is padded to 64 bytes.
  out.printf(" ◎ 業務名称 [%-64s]\n", cal.r(2).text.c_str());
  choice(out, " ◎ 設計基準                      ",
         design_standard(cal) == 1 ? "港湾基準" : "漁港基準");
  choice(out, " ◎ 検討ケース                    ",
         case_count(cal) == 1 ? "常時のみ検討" : "常時・地震時共に検討");
  if (extension_flag(cal) != 0) {
    choice(out, " ◎ 結合計算設計方法              ",
           joint_method(cal) == 1 ? "許容応力度法" : "限界状態設計法");
  }
  // Only 0 selects rule A. The rules differ on exact halves: 2.5 becomes 2 under rule A and 3
  // under rule B.
  choice(out, " ◎ 丸め方法                      ",
         cal.r(94).integer(1) == 0 ? "五捨五入(JIS Z8401 規則A)" : "四捨五入(JIS Z8401 規則B)");
  out.write(" ◎ 形状・高さ\n");
  out.printf("  ◇ 地表面天端高(m)              %16.2lf\n", cal.r(4).real(1));
  out.printf("  ◇ 矢板天端高(m)                %16.2lf\n", cal.r(4).real(2));
  // Field 3 is not listed, here or in record 5 below, so the field numbers step from 2 to 4.
  out.printf("  ◇ 棚天端高(m)                  %16.2lf\n", cal.r(4).real(4));
  out.printf("  ◇ 棚底面高(m)                  %16.2lf\n", cal.r(4).real(5));
  out.printf("  ◇ 棚底面幅(m)                  %16.2lf\n", cal.r(4).real(6));
  out.printf("  ◇ 設計海底面高(m)              %16.2lf\n", cal.r(5).real(1));
  // Width 15 with one decimal puts the decimal point in the same column as width 16 with two.
  out.printf("  ◇ 海底面傾斜角(度)             %15.1lf\n", cal.r(5).real(2));
  out.printf("  ◇ 土圧計算範囲下限高(m)        %16.2lf\n", cal.r(5).real(4));
  out.write("\n");
  return 0;
}

int write_chk_basic2(TextWriter& out, const CalFile& cal) {
  const bool two = case_count(cal) == 2;
  const bool extended = extension_flag(cal) != 0;
  page_head(out, "@-2", "【基本条件-その2】");
  out.write(" ◎ 設計潮位(m)\n");
  out.printf("  ◇ H.W.L.                       %16.2lf\n", cal.r(6).real(2));
  out.printf("  ◇ L.W.L.                       %16.2lf\n", cal.r(6).real(3));
  out.write(" ◎ 残留水位\n");
  const char* const rwl[] = {"直接入力", "α=2/3で計算"};
  // Codes count from 0: 0 and 1 pick from the array, and the last argument is the text for other
  // codes.
  choice(out, "  ◇ 計算SW                       ",
         name_of(cal.r(6).integer(5), 0, rwl, "α=1で計算"));
  out.printf("  ◇ 残留水位(m)                  %16.2lf\n", cal.r(6).real(4));
  out.printf(" ◎ 水の単位体積重量(kN/m$U3$Z)       %16.2lf\n", cal.r(6).real(1));
  out.printf(" ◎ コンクリート基準強度(N/mm$U2$Z)   %16.0lf\n", cal.r(74).real(1));
  out.printf(" ◎ 粘着基準高(m)                 %16.2lf\n", cal.r(7).real(1));
  out.write(" ◎ 粘性土崩壊角既定値\n");
  out.printf("  ◇ 常  時                       %15.1lf\n", cal.r(7).real(2));
  // Earthquake values appear only when both cases are calculated.
  if (two) out.printf("  ◇ 地震時                       %15.1lf\n", cal.r(7).real(3));
  if (extended) {
    out.write(" ◎ 粘性土自然崩壊角既定値\n");
    out.printf("  ◇ 常  時                       %15.1lf\n", cal.r(76).real(7));
    if (two) out.printf("  ◇ 地震時                       %15.1lf\n", cal.r(76).real(8));
  }
  const char* const formula[] = {"2式の比較", "(式-1)のみで計算"};
  choice(out, " ◎ 粘性土主働土圧計算式[常時]    ",
         name_of(cal.r(86).integer(1), 0, formula, "(式-2)のみで計算"));
  out.write(" ◎ 上載荷重(kN/m$U2$Z)\n");
  out.printf("  ◇ 開始X座標                    %16.3lf\n", cal.r(8).real(1));
  out.printf("  ◇ 常　時                       %16.3lf\n", cal.r(9).real(1));
  if (two) out.printf("  ◇ 地震時                       %16.3lf\n", cal.r(10).real(1));
  out.write("\n");
  return 0;
}

int write_chk_seismic(TextWriter& out, const CalFile& cal) {
  // Returns before the marker is written, so no page exists and the pages after it move up by one
  // file number.
  if (case_count(cal) != 2) return 0;
  page_head(out, "@-3", "【基本条件-地震時】");
  out.write(" ◎ 設計震度\n");
  const CalRecord& k = cal.r(11);
  // Under the other standard the method and its factors are left out, and only the resulting
  // coefficient below is printed.
  if (design_standard(cal) == 1) {
    choice(out, "  ◇ 計算SW                       ",
           k.integer(1) == 0 ? "直接入力" : "設計震度を係数から計算");
    if (k.integer(1) != 0) {
      out.printf("  ◇ 地域別震度                   %16.2lf\n", k.real(2));
      out.printf("  ◇ 地盤種別係数                 %16.2lf\n", k.real(3));
      out.printf("  ◇ 重要度係数                   %16.2lf\n", k.real(4));
      // Held as a real: only an exact 0 is the first rule.
      choice(out, " ◎ 設計震度丸め方法              ",
             cal.r(76).real(1) == 0.0 ? "四捨五入" : "二捨三入・七捨八入");
    }
  }
  out.printf("  ◇ 設計震度                     %16.2lf\n", k.real(5));
  out.write(" ◎ 見かけの震度\n");
  // This code steers the items below: 0 prints the given value and no rounding rule, 1 and 3 print
  // the rounding rule and the treatment at the water levels, and 2 prints the rounding rule
  // without that treatment.
  const int method = cal.r(12).integer(1);
  const char* const methods[] = {"直接入力", "γ/(γ - 10)・kで計算", "二建の提案式で計算"};
  choice(out, "  ◇ 計算SW                       ",
         name_of(method, 0, methods, "荒井・横井の提案式で計算"));
  if (method == 0) out.printf("  ◇ 見かけの震度                 %16.2lf\n", cal.r(12).real(2));
  choice(out, "  ◇ 動水圧作用SW                 ",
         cal.r(76).integer(2) == 1 ? "1:作用する" : "2:作用しない");
  if (method != 0) {
    choice(out, " ◎ みかけの震度丸め方法          ",
           cal.r(12).integer(3) == 0 ? "四捨五入" : "二捨三入・七捨八入");
  }
  if (method == 0 || method == 1 || method == 3) {
    out.write(" ◎ 震度の取り扱い\n");
    const auto at_level = [](int code) {
      return code == 1 ? "上側空中震度・下側見かけの震度" : "上下共に空中震度";
    };
    choice(out, "  ◇ R.W.L.位置                   ", at_level(cal.r(13).integer(1)));
    choice(out, "  ◇ L.W.L.位置                   ", at_level(cal.r(13).integer(2)));
  }
  out.write(" ◎ 粘性土の取り扱い\n");
  const char* const formula[] = {"2式の比較", "(式-1)のみで計算"};
  // The first code is 1 here, so 1 gives the first text and 2 the second. The similar choice on
  // page @-2 counts from 0, so the two must not share a start value.
  choice(out, "  ◇ 土圧強度式                   ",
         name_of(cal.r(13).integer(3), 1, formula, "(式-2)のみで計算"));
  const char* const root[] = {"崩壊角既定値で計算", "岡部の式で計算", "常時土圧式で計算"};
  // Counts from 0 again: 0 to 2 pick from the array.
  choice(out, "  ◇ √内が負の値の場合           ",
         name_of(cal.r(92).integer(1), 0, root, "Σγh + wで計算"));
  const char* const interpolation[] = {"土層下限値のみ直線補完(土圧強度)", "直線補完をかけない",
                                       "土層上限・下限値共に直線補完(見かけの震度)"};
  // Codes 1 to 3 pick from the array.
  choice(out, "  ◇ 土圧計算方法                 ",
         name_of(cal.r(13).integer(4), 1, interpolation, "土層上限・下限値共に直線補完(土圧強度)"));
  choice(out, "  ◇ 土圧採用値(海底面～-10m)     ",
         cal.r(95).integer(1) == 0 ? "土層上限や海底面での土圧強度と比較しない"
                                   : "土層上限や海底面での土圧強度と比較する");
  choice(out, "  ◇ 土圧採用値(海底面以深)       ",
         cal.r(95).integer(2) == 0 ? "土層上限の土圧強度と比較しない"
                                   : "土層上限の土圧強度と比較する");
  out.write("\n");
  return 0;
}
