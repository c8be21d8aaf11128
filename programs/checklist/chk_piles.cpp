/*
 * Writes the platform-pile pages @-14 to @-19 of the check list. Each writer reads numbered
 * records and per-pile lists from the constant CalFile and appends lines to the caller's
 * TextWriter; nothing is kept between calls, so the order of the pages is the caller's. The pile
 * type selects the table of pipe, H-section or arbitrary piles, and the joint method selects the
 * joint pages. A writer whose condition fails returns before the page head and leaves the output
 * untouched. The bearing method is described on @-15, but its values per pile follow the pipe
 * piles on @-16.
 */
#include <cstdio>
#include <vector>

#include "chk_page.h"
#include "chk_pages.h"
#include "switches.h"

namespace {

// The materials of the design input; any other code prints the dash of an unknown name.
const char* material_name(int code) {
  // Codes count from 1. The unknown name starts with a blank to be six characters wide like the
  // two steels, which keeps the columns after it in line.
  const char* const names[] = {"SKK400", "SKK490"};
  return name_of(code, 1, names, " -----");
}

// A joined pile: a second section below the change position, of another thickness or steel.
bool joined(const CalFile& cal, std::size_t i) {
  // The pile's dimensions and its steel codes are in two lists joined by index, so pipe_joints
  // needs an entry for each pile.
  const CalRecord& pile = cal.pipe_piles[i];
  const CalRecord& steel = cal.pipe_joints[i];
  // Field 5 is the change position, and 0 means none. A position alone is not enough: 12.0 mm
  // above and 9.0 mm below makes a joined pile, 12.0 mm and the same steel on both sides does not.
  // Calculation method 1 has no joined piles whatever the fields hold.
  return pile_calc_method(cal) != 1 && pile.real(5) != 0.0 &&
         (pile.real(6) != pile.real(4) || steel.integer(2) != steel.integer(1));
}

// The bearing table of the installation method: its header, row format and the fields of one
// or two of the pile's bearing records.
struct BearingTable {
  const char* header;
  // A printf format that takes the pile number as an int and then as many doubles as the values
  // member says.
  const char* row;
  // 1 or 2; it decides which of the two printf calls is used for the row.
  int values;
  // Pointers to members, so that one loop can read a different record for each method. With a
  // single value the second pointer is null and must not be used.
  CalRecord CalPipeBearing::*record[2];
  // The field number within the record of the same index, counted from 1.
  int field[2];
};

// Chooses the table from the bearing method and, for method 2 only, its sub-method. A null result
// means that the method has no table. The tables are static, so the returned pointer stays valid
// after the call.
const BearingTable* bearing_table_of(int method, int sub) {
  static const BearingTable driven = {" NO 杭先端位置でのN値  杭先端から4BまでのN値",
                                      " %2d  %16.2lf       %16.2lf\n",
                                      2,
                                      {&CalPipeBearing::r45, &CalPipeBearing::r45},
                                      {1, 2}};
  // The two values come from different records: the embedment ratio from R44, the N value from
  // field 3 of R45.
  static const BearingTable last_blow = {" NO a:換算根入れ/杭径  N:先端地盤平均N値",
                                         " %2d  %16.2lf   %16.2lf\n",
                                         2,
                                         {&CalPipeBearing::r44, &CalPipeBearing::r45},
                                         {1, 3}};
  static const BearingTable sand = {
      " NO N:杭先端位置でのN値", " %2d    %16.2lf\n", 1, {&CalPipeBearing::r45}, {4}};
  static const BearingTable gravel = {
      " NO N:杭先端位置でのN値", " %2d    %16.2lf\n", 1, {&CalPipeBearing::r45}, {5}};
  static const BearingTable clay = {
      " NO  qu:一軸圧縮強度", " %2d %16.2lf\n", 1, {&CalPipeBearing::r47}, {1}};
  // Uses field 2 of R44, where the last-blow table uses field 1 of the same record.
  static const BearingTable embedded = {" NO η:開端杭の閉塞効力    N:先端抵抗N値",
                                        " %2d    %16.2lf %16.2lf\n",
                                        2,
                                        {&CalPipeBearing::r44, &CalPipeBearing::r46},
                                        {2, 1}};
  if (method == 1) return &driven;
  if (method == 3) return &embedded;
  if (method != 2) return nullptr;
  // Indexed by sub-method less one. Sub-method 4 has an empty slot and 6 is outside the range, so
  // both end without a table although @-15 has a name for each.
  const BearingTable* const subs[] = {&last_blow, &sand, &gravel, nullptr, &clay};
  return sub >= 1 && sub <= 5 ? subs[sub - 1] : nullptr;
}

void bearing_table(TextWriter& out, const CalFile& cal) {
  const BearingTable* table = bearing_table_of(bearing_method(cal), cal.r(43).integer(2));
  // Leaves before the heading, so a method without a table adds nothing to the page, not even an
  // empty line.
  if (!table) return;
  out.printf("［支持力］\n%s\n", table->header);
  for (std::size_t i = 0; i < cal.pipe_bearing.size(); ++i) {
    const CalPipeBearing& b = cal.pipe_bearing[i];
    const double first = (b.*(table->record[0])).real(table->field[0]);
    // The row format comes from the table and the compiler cannot match it with the arguments, so
    // the number of arguments has to follow the table here.
    if (table->values == 2) {
      out.printf(table->row, static_cast<int>(i + 1), first,
                 (b.*(table->record[1])).real(table->field[1]));
    } else {
      out.printf(table->row, static_cast<int>(i + 1), first);
    }
  }
  out.write("\n");
}

// Any code but 1 and 2 counts as a permanent load, so 3 and the 0 of a force without a code print
// the same.
const char* load_kind(double code) {
  return code == 1.0 ? "偶発荷重" : code == 2.0 ? "変動荷重" : "永久荷重";
}

// The load kinds of one case's forces: R81 holds codes for the first three, the others are 0.
void load_kinds(TextWriter& out, const char* title, const std::vector<CalRecord>& forces,
                const CalRecord& codes, int first) {
  out.printf(" ◎ その他の荷重荷重種別\n%s\n   No       外力名称       荷重種別\n", title);
  for (std::size_t i = 0; i < forces.size(); ++i) {
    // R81 has fields 1 to 3 for the normal case and 4 to 6 for the seismic one, selected by the
    // first field number passed in. The limit of three keeps a fourth normal force from reading
    // field 4, which belongs to the first seismic force.
    const double code = i < 3 ? codes.real(first + static_cast<int>(i)) : 0.0;
    out.printf("    %d %-20s %s\n", static_cast<int>(i + 1), forces[i].text.c_str(),
               load_kind(code));
  }
}

// Only 1 means that the check is made; 0 and any other code print as not checked.
const char* checked(int code) {
  return code == 1 ? "[検討する]" : "[検討しない]";
}

}  // namespace

int write_chk_pile1(TextWriter& out, const CalFile& cal) {
  const int method = pile_calc_method(cal);
  page_head(out, "@-14", "【杭条件-計算条件】");
  const char* const methods[] = {"設計基準の方法[仮想固定法]", "変位法[無限長]"};
  // Methods 1 and 2 are looked up and any other code prints as the finite-length displacement
  // method. The tip condition below is stricter and needs exactly 3.
  choice(out, " ◎ 計算方法                  ", name_of(method, 1, methods, "変位法[有限長]"));
  if (method == 3) {
    choice(out, " ◎ 杭先端の支持条件          ", cal.r(30).integer(2) == 1 ? "ヒンジ" : "自由");
  }
  // The moment rule applies to the displacement methods, so the design-standard method leaves the
  // item out.
  if (method != 1) {
    // "使用" shortened to "用": the label then leaves a blank before the value column, as every
    // other label does, instead of running into the value.
    choice(out, " ◎ 断面計算用曲げモーメント  ",
           cal.r(71).integer(1) == 1 ? "杭頭固定" : "杭頭固定・杭頭ピンの大きい方");
  }
  const int type = pile_type(cal);
  // Any type other than 4 and 8 prints as an arbitrary pile, but the reduction factor further down
  // and page @-19 require type 9.
  choice(out, " ◎ 杭の形式                  ",
         type == 4   ? "鋼管杭"
         : type == 8 ? "H形鋼杭"
                     : "任意杭");
  out.printf(" ◎ ヤング係数(kN/mm$U2$Z)        %16.1lf\n", cal.r(34).real(1));
  out.printf(" ◎ 杭の縦方向の間隔(m)       %16.2lf\n", cal.r(30).real(3));
  out.printf(" ◎ 腐食速度(mm/年)           %16.3lf\n", cal.r(35).real(3));
  out.printf(" ◎ 耐用年数(年)              %16d\n", cal.r(36).integer(1));
  if (type == 9) out.printf(" ◎ 任意杭の低減率            %16.1lf\n", cal.r(36).real(2));
  // The start of the failure plane is the design sea bed when field 4 of R30 is 1. Otherwise it
  // follows from the front wall: the virtual sea bed for sheet-pile method 1, the first zero of
  // the bending moment for the others.
  const char* start = cal.r(30).integer(4) == 1     ? "設計海底面"
                      : sheet_pile_method(cal) == 1 ? "仮想海底面"
                                                    : "曲げモーメント第一0点";
  choice(out, " ◎ 崩壊面開始位置(突出長)    ", start);
  out.printf(" ◎ 粘性土 qu=N/X の分母値(X)%16.1lf\n", cal.r(68).real(1));
  choice(out, " ◎ 座屈長計算方法            ",
         cal.r(70).integer(1) == 1 ? "突出長+1/β" : "突出長のみ");
  const CalRecord& reduction = cal.r(89);
  choice(out, " ◎ 連結位置の杭の低減率      ",
         reduction.integer(1) == 0 ? "考慮しない" : "考慮する");
  if (reduction.integer(1) != 0) {
    // The doubled percent sign prints as one. The factor is shown without decimals, so 80.0
    // appears as 80.
    out.printf(" ◎ 低減率(%%)                %16.0lf\n", reduction.real(2));
  }
  out.write(" ◎ 杭の軸方向バネ定数の設定  \n");
  out.write(cal.r(96).integer(1) == 0 ? "  ◇ H8年道路橋示方書\n" : "  ◇ H14年道路橋示方書\n");
  out.write("\n");
  return 0;
}

int write_chk_pile_bearing(TextWriter& out, const CalFile& cal) {
  const int method = bearing_method(cal);
  page_head(out, "@-15", "【杭条件-支持力】");
  // 中堀り杭 and 場所打ち杭 leave the line open for their sub-method or soil layer.
  const char* const methods[] = {"打ち込み杭\n", "中堀り杭[道路橋]", "埋込み杭[漁港]\n"};
  // Written without choice(), which would end the line: two of the names bring their own line end,
  // and the other methods add a sub-method or a soil layer first.
  out.write(" ◎ 打設工法                  ");
  out.write(name_of(method, 1, methods, "場所打ち杭"));
  if (method == 2) {
    const char* const subs[] = {"(最終打撃方式)",
                                "(セメントミルク噴出攪拌方式[先端砂層])",
                                "(セメントミルク噴出攪拌方式[先端砂礫砂層])",
                                "(コンクリート打設方式[砂礫層及び砂層])",
                                "(コンクリート打設方式[硬質粘土層])",
                                "(コンクリート打設方式[良質な砂礫層])"};
    // The empty label continues the open line. For a sub-method outside 1 to 6 the name is null
    // and choice() writes no line end, so the next heading lands on the same line.
    choice(out, "", name_of(cal.r(43).integer(2), 1, subs, nullptr));
    out.write(" ◎ 杭周面に働くfiの推定      \n");
    out.write(cal.r(93).integer(1) == 0 ? "  ◇ (H8)  砂質土　N≦50，粘性土　0.5c（≦100）\n"
                                        : "  ◇ (H14) 砂質土　2N（≦100），粘性土　0.8c（≦100）\n");
  }
  // The remaining methods are the cast-in-place piles, whose name is still without a line end.
  // Field 3 of R43 gives the soil layer, 4 for sand and gravel and anything else for hard clay,
  // and choice() ends the line.
  if (method != 1 && method != 2 && method != 3) {
    choice(out, "", cal.r(43).integer(3) == 4 ? "(砂礫層及び砂層[N≧30])" : "(硬質粘土層)");
  }
  out.write(" ◎ 支持力で使用する杭重量    \n");
  choice(out, "  ◇ 押込み杭                 ", cal.r(90).integer(1) == 0 ? "腐食前" : "腐食後");
  choice(out, "  ◇ 引抜き杭                 ", cal.r(90).integer(2) == 0 ? "腐食前" : "腐食後");
  out.write("\n");
  return 0;
}

int write_chk_pipe_pile(TextWriter& out, const CalFile& cal) {
  if (pile_type(cal) != 4) return 0;
  page_head(out, "@-16", "【杭条件-鋼管杭】");
  out.write(" NO    距離(m)    杭長(m)   外径(mm)  厚さ1(mm)  材質1 傾斜角(度) 工法\n");
  // The construction flags start at field 2, so the pile with index i has field i + 2: a 1 in
  // field 3 marks the second pile as having a slip layer.
  const CalRecord& construction = cal.r(88);
  for (std::size_t i = 0; i < cal.pipe_piles.size(); ++i) {
    const CalRecord& pile = cal.pipe_piles[i];
    out.printf(" %2d    %7.2lf    %7.2lf    %7.1lf    %7.1lf %s    %7.1lf %s\n",
               static_cast<int>(i + 1), pile.real(1), pile.real(2), pile.real(3), pile.real(4),
               material_name(cal.pipe_joints[i].integer(1)), pile.real(7),
               construction.integer(static_cast<int>(i) + 2) == 0 ? "従来" : "ｽﾘｯﾌﾟﾚｲﾔ");
  }
  out.write("\n");
  // A first pass finds out whether there is a joined pile at all, so that the heading is not
  // printed over an empty table.
  bool any_joined = false;
  for (std::size_t i = 0; i < cal.pipe_piles.size(); ++i) any_joined = any_joined || joined(cal, i);
  if (any_joined) {
    out.write("［連結杭］\n NO 杭厚さ変化位置(m)  厚さ2(mm)  材質2\n");
    for (std::size_t i = 0; i < cal.pipe_piles.size(); ++i) {
      // Skipped piles keep their numbers: the row shows i + 1, the same number as in the table
      // above, and the numbering can have gaps.
      if (!joined(cal, i)) continue;
      out.printf(" %2d           %7.2lf    %7.1lf  %s\n", static_cast<int>(i + 1),
                 cal.pipe_piles[i].real(5), cal.pipe_piles[i].real(6),
                 material_name(cal.pipe_joints[i].integer(2)));
    }
    out.write("\n");
  }
  // Comes last because its table closes the page with its own empty line, or adds nothing when the
  // method has none.
  bearing_table(out, cal);
  return 0;
}

int write_chk_joint1(TextWriter& out, const CalFile& cal) {
  // Only the joint method is tested, not the pile type, so limit-state joints print this page for
  // H-section and arbitrary piles too, unlike @-17.
  if (joint_method(cal) == 1) return 0;
  const CalRecord& j = cal.r(78);
  const CalRecord& f = cal.r(79);
  const CalRecord& g = cal.r(80);
  page_head(out, "@-16a", "【杭条件-結合条件１】");
  out.write(" ◎ 検討SW\n");
  // Fields 2 to 5 of R78 are the switches and fields 6 to 9 the factors of the same four checks,
  // in the same order. A factor is printed even when its check is switched off.
  choice(out, "  ◇ 押し抜き/引き抜きせん断   ", checked(j.integer(2)));
  choice(out, "  ◇ 押し込み/引き抜き力       ", checked(j.integer(3)));
  choice(out, "  ◇ 曲げモーメント            ", checked(j.integer(4)));
  choice(out, "  ◇ 水平方向押し抜きせん断    ", checked(j.integer(5)));
  out.write(" ◎ 部材係数(γb)\n");
  out.printf("  ◇ 押し抜き/引き抜きせん断   %16.2lf\n", j.real(6));
  out.printf("  ◇ 押し込み/引き抜き力       %16.2lf\n", j.real(7));
  out.printf("  ◇ 曲げモーメント            %16.2lf\n", j.real(8));
  out.printf("  ◇ 水平方向押し抜きせん断    %16.2lf\n", j.real(9));
  out.printf(" ◎ 材料係数(γm)              %16.2lf\n", f.real(1));
  out.write(" ◎ 構造物係数(γi)\n");
  out.printf("  ◇ 常  時                    %16.2lf\n", f.real(2));
  if (case_count(cal) == 2) out.printf("  ◇ 地震時                    %16.2lf\n", f.real(3));
  out.write(" ◎ 荷重係数(γf)                          γf            (γf)\n");
  out.printf("  ◇ 土圧(H)･水圧,矢板反力     %16.2lf%16.2lf\n", f.real(4), f.real(5));
  out.printf("  ◇ 土圧(V),棚重量            %16.2lf%16.2lf\n", f.real(6), f.real(7));
  out.printf("  ◇ 上載荷重                  %16.2lf%16.2lf\n", f.real(8), f.real(9));
  // The inertia and accidental loads have one factor each, from fields 1 and 3 of R80. The
  // variable and permanent loads have two, from fields 5 and 6 and fields 7 and 8.
  out.printf("  ◇ 地震時慣性力,動水圧       %16.2lf\n", g.real(1));
  out.printf("  ◇ その他荷重(偶発荷重)      %16.2lf\n", g.real(3));
  out.printf("  ◇ その他荷重(変動荷重)      %16.2lf%16.2lf\n", g.real(5), g.real(6));
  out.printf("  ◇ その他荷重(永久荷重)      %16.2lf%16.2lf\n", g.real(7), g.real(8));
  if (cal.r(14).integer(1) > 0) load_kinds(out, "  ◇ [常  時]", cal.forces_normal, cal.r(81), 1);
  // Needs both the seismic case and at least one seismic force, since a force count can be present
  // in an input with one case.
  if (case_count(cal) == 2 && cal.r(14).integer(2) > 0) {
    load_kinds(out, "  ◇ [地震時]", cal.forces_seismic, cal.r(81), 4);
  }
  out.write("\n");
  return 0;
}

int write_chk_joint2(TextWriter& out, const CalFile& cal) {
  if (pile_type(cal) != 4) return 0;
  const bool allowable = joint_method(cal) == 1;
  page_head(out, "@-17", allowable ? "【杭条件-結合条件】" : "【杭条件-結合条件2】");
  // Heading and row format must change together: the limit-state form puts a reinforcement ratio
  // after each effective thickness.
  out.write(allowable
                ? " NO    埋込長(m)    押込み有効厚(m)    引抜き有効厚(m)\n"
                : " NO    埋込長(m)    押込み有効厚(m)    鉄筋比    引抜き有効厚(m)    鉄筋比\n");
  for (std::size_t i = 0; i < cal.pipe_joints.size(); ++i) {
    const CalRecord& joint = cal.pipe_joints[i];
    // Taken for each joint, even in the allowable-stress form that does not print it, so
    // pipe_reinforcement must be as long as pipe_joints.
    const CalRecord& ratio = cal.pipe_reinforcement[i];
    if (allowable) {
      out.printf(" %2d    %9.2lf    %15.2lf    %15.2lf\n", static_cast<int>(i + 1), joint.real(3),
                 joint.real(4), joint.real(5));
    } else {
      out.printf(" %2d    %9.2lf    %15.2lf %9.6lf    %15.2lf %9.6lf\n", static_cast<int>(i + 1),
                 joint.real(3), joint.real(4), ratio.real(1), joint.real(5), ratio.real(2));
    }
  }
  out.write("\n");
  if (allowable) {
    out.write(" ◎ 水平方向押抜き\n");
    choice(out, "    せん断応力計算            ",
           cal.r(73).integer(1) == 1 ? "計算する" : "計算しない");
    out.write("\n");
  }
  return 0;
}

int write_chk_h_pile(TextWriter& out, const CalFile& cal) {
  // Type 8 reads its own list h_piles; the field order is distance, length, height, width, web,
  // flange and angle.
  if (pile_type(cal) != 8) return 0;
  page_head(out, "@-18", "【杭条件-H形鋼杭】");
  out.write(" NO    距離(m)    杭長(m)   高さ(mm)     幅(mm)   ｳｴﾌﾞ長さ  ﾌﾗﾝｼﾞ長さ 傾斜角(度)\n");
  for (std::size_t i = 0; i < cal.h_piles.size(); ++i) {
    const CalRecord& p = cal.h_piles[i];
    out.printf(" %2d    %7.2lf    %7.2lf    %7.1lf    %7.1lf    %7.1lf    %7.1lf    %7.1lf\n",
               static_cast<int>(i + 1), p.real(1), p.real(2), p.real(3), p.real(4), p.real(5),
               p.real(6), p.real(7));
  }
  out.write("\n");
  return 0;
}

int write_chk_any_pile(TextWriter& out, const CalFile& cal) {
  if (pile_type(cal) != 9) return 0;
  page_head(out, "@-19", "【杭条件-任意杭】");
  out.write(" NO    距離(m)    杭長(m)   断面二次ﾓｰﾒﾝﾄ(cm$U4$Z) 傾斜角(度)\n");
  for (std::size_t i = 0; i < cal.any_piles.size(); ++i) {
    const CalRecord& p = cal.any_piles[i];
    // The moment of inertia is printed without decimals, so 123456.0 appears as 123456.
    out.printf(" %2d    %7.2lf    %7.2lf    %17.0lf    %7.1lf\n", static_cast<int>(i + 1),
               p.real(1), p.real(2), p.real(3), p.real(4));
  }
  out.write("\n");
  return 0;
}
