/*
 * Turns a token file into a list of values that can be compared across files. state_file makes one
 * FileStatements and passes it to the file's reader, which takes lines in order through next() and
 * records tokens with add() or add_value(). The file is loaded whole at the first next(), and a
 * cursor then moves forward through the stored lines and never back. LayoutEnds, thrown by these
 * methods and caught in state_file, stops a reader at the first thing that does not fit. Values
 * reach the caller's list after the reader has returned normally, so a file contributes everything
 * it recorded or nothing.
 */
#include "stated_values.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "common/frame.h"
#include "common/readers.h"
#include "common/textfile.h"

namespace {

// The end of a file's reading: its layout does not hold what is read next.
struct LayoutEnds {};

}  // namespace

double same_code(double code) {
  return code;
}

double zero_or_one(double code) {
  return code == 0.0 ? 0.0 : 1.0;
}

double one_or_zero(double code) {
  return code == 1.0 ? 1.0 : 0.0;
}

// Folding the remaining values into 3 lets two files that write the third rule differently, say 0
// and 7, still give equal values.
double seismic_clay_rule(double code) {
  return code == 1 || code == 2 ? code : 3;
}

double normal_clay_rule(double code) {
  return code == 0 || code == 1 ? code : 2;
}

double pile_method(double code) {
  return code == 1 || code == 2 ? code : 0;
}

double pile_tip(double code) {
  return code == 1 ? 1 : 2;
}

// Kinds other than 1 and 2 become NaN, which add() drops without ending the reading; a kind of 3
// leaves no entry, while the force's other tokens are still recorded.
double force_kind(double code) {
  return code == 1 || code == 2 ? code : kNotCompared;
}

// Every negative count becomes -1, so -1 and -5 compare equal; zero and positive counts pass
// unchanged.
double row_count(double count) {
  return count < 0 ? -1 : count;
}

// Sets read_ at the very end, after the last push_back, so lines_ never grows once next() has
// handed out a reference into it.
void FileStatements::read_lines() {
  TextReader in;
  if (!in.open(file_)) throw LayoutEnds{};
  for (std::string text; read_line_skip_dollar(text, in);) {
    DataLine l{in.line_number(), {}};
    // An empty token ends the line like a failed take. A line that gives no tokens is still stored
    // and uses up one next(), which keeps the reader's position in step with the file.
    for (std::string token; take_token(text, token) && !token.empty();) {
      l.tokens.push_back(token);
      // The "-" itself is kept as the last token: number() refuses it, and any later index falls
      // past the end, so both end the reading when asked for.
      if (token == "-") break;  // the rest of the line reads "-" as well: left out
    }
    lines_.push_back(std::move(l));
  }
  read_ = true;
}

// The reference stays valid for as long as this object lives, so a reader may hold an early line
// and look at it again many calls later, as the KUIHAN.CAL reader does with item 8.
const DataLine& FileStatements::next() {
  if (!read_) read_lines();
  if (at_ >= lines_.size()) throw LayoutEnds{};
  return lines_[at_++];
}

double FileStatements::number(const DataLine& l, std::size_t k) const {
  if (k >= l.tokens.size() || l.tokens[k] == "-" || !is_number_token(l.tokens[k])) {
    throw LayoutEnds{};
  }
  // Beyond what any quay wall holds the program's own reader refuses the value.
  const double v = std::strtod(l.tokens[k].c_str(), nullptr);
  // Written as a negated "within the limit" so that NaN, for which every comparison is false, is
  // refused along with infinity.
  if (!(std::fabs(v) <= kLargestValue)) throw LayoutEnds{};
  return v;
}

std::size_t FileStatements::count(const DataLine& l, std::size_t k) const {
  const double n = number(l, k);
  // The range is tested before the cast, since converting a negative or huge double to an unsigned
  // type is not defined. 0 and 10000 pass and 2.5 does not; callers loop up to this result.
  if (!(n >= 0 && n <= 10000) || n != std::floor(n)) throw LayoutEnds{};
  return static_cast<std::size_t>(n);
}

// Keeps the token as written beside the mapped value: with pile_method, a token "7" is recorded as
// shown "7" and value 0. The checks run on the written number, so a malformed token ends the
// reading even where its code would not be compared.
void FileStatements::add(const std::string& quantity, const DataLine& l, std::size_t k,
                         int decimals, const std::string& field, CodeMap code) {
  const double written = number(l, k);
  // A fraction where a count or code belongs: the program's reader refuses it in its own words.
  if (decimals == 0 && written != std::floor(written)) throw LayoutEnds{};
  const double value = code(written);
  // number() lets no NaN through, so one here comes from the code map and means "skip this value",
  // not a broken layout.
  if (std::isnan(value)) return;
  add_value(quantity, l.line, field, l.tokens[k], value, decimals);
}

void FileStatements::add_value(const std::string& quantity, int line, const std::string& field,
                               const std::string& shown, double value, int decimals) {
  // number() limits single tokens, but a caller may combine several, as with a mantissa times a
  // power of ten, and the result can overflow.
  if (!std::isfinite(value)) throw LayoutEnds{};
  values_.push_back({quantity, file_, line, field, shown, value, decimals});
}

std::string token_field(std::size_t k) {
  return std::to_string(k + 1) + " 番目";
}

void state_file(std::vector<StatedValue>& out, const char* file, void (*read)(FileStatements&)) {
  if (!file_exists(file)) return;
  FileStatements statements(file);
  try {
    read(statements);
  } catch (const LayoutEnds&) {
    // The values recorded so far are dropped with the local object; out has not been touched yet.
    return;
  } catch (const FatalError&) {
    return;  // a line the file's own reader refuses as well (a control byte, an open quote)
  }
  std::vector<StatedValue>& values = statements.values();
  out.insert(out.end(), std::make_move_iterator(values.begin()),
             std::make_move_iterator(values.end()));
}

namespace quantity {

// The index counts from 0 and the name from 1: layer("陸側", 0, "φ") gives "陸側 土層1 のφ". Files that
// state the same value need the same side and what, as the text itself is the quantity's name.
std::string layer(const char* side, std::size_t index, const char* what) {
  return format("%s 土層%zu の%s", side, index + 1, what);
}
// A c other than 0 gives the seismic name.
std::string force(int c, std::size_t index, const char* what) {
  return format("%s その他外力%zu の%s", c == 0 ? "常時" : "地震時", index + 1, what);
}
std::string point(std::size_t index, const char* what) {
  return format("上部工 点%zu の%s", index + 1, what);
}
std::string block(std::size_t index, const char* what) {
  return format("ブロック%zu の%s", index + 1, what);
}
std::string check_point(std::size_t index, const char* what) {
  return format("検討点%zu の%s", index + 1, what);
}
std::string pile(std::size_t index, const char* what) {
  return format("杭%zu の%s", index + 1, what);
}

// A const array at namespace scope is local to its source file by default; the extern declarations
// in the header, included above, give these external linkage. A name defined here without one
// there could not be linked from the readers.
const char kRounding[] = "丸め方法";
const char kCases[] = "計算ケース";
const char kFrontWater[] = "前面水位(L.W.L.)";
const char kResidualWater[] = "残留水位(R.W.L.)";
const char kHighWater[] = "H.W.L.";
const char kGround[] = "地表面天端";
const char kTie[] = "タイ材位置";
const char kSlabBottom[] = "棚版底面";
const char kPlatformA[] = "棚幅 a";
const char kPlatformB[] = "棚幅 b";
const char kSeaBottom[] = "設計海底面";
const char kCohesionLevel[] = "粘着力の基準位置";
const char kCalcBottom[] = "計算下端";
const char kGammaWater[] = "海水の単位体積重量";
const char kSurchargeNormal[] = "常時上載荷重";
const char kSurchargeSeismic[] = "地震時上載荷重";
const char kSurchargeX[] = "上載荷重の開始位置";
const char kKh[] = "設計震度";
const char kShindoMethod[] = "見かけの震度の算出方法";
const char kShindoRounding[] = "見かけの震度の丸め";
const char kNikenTop[] = "二建式 上載土圧0のときの震度";
const char kHydrodynamic[] = "動水圧";
const char kClayAngleNormal[] = "常時粘性土崩壊角";
const char kClayAngleSeismic[] = "地震時粘性土崩壊角";
const char kNaturalAngleNormal[] = "常時粘性土自然崩壊角";
const char kNaturalAngleSeismic[] = "地震時粘性土自然崩壊角";
const char kSeismicClay[] = "地震時粘性土主働土圧の採用方法";
const char kNormalClay[] = "常時粘性土主働土圧の採用方法";
const char kLandLayers[] = "陸側の土層数";
const char kSeaLayers[] = "海側の土層数";
const char kForcesNormal[] = "常時 その他外力の数";
const char kForcesSeismic[] = "地震時 その他外力の数";
const char kEmbedmentMethod[] = "根入れ計算方法";
const char kFailurePlaneStart[] = "崩壊面の立ち上げ位置";
const char kRequiredNormal[] = "常時 根入れの安全率";
const char kRequiredSeismic[] = "地震時 根入れの安全率";
const char kTieSpacing[] = "タイ材の間隔";
const char kTieKind[] = "タイ材の種類";
const char kTieMaterial[] = "タイロッドの材質";
const char kTieYears[] = "タイ材の腐食年数";
const char kTieRate[] = "タイ材の腐食速度";
const char kTieRows[] = "タイ材の選択数";
const char kWaleYears[] = "腹起こしの腐食年数";
const char kWaleRate[] = "腹起こしの腐食速度";
const char kWaleRows[] = "腹起こし材の選択数";
const char kShareWidth[] = "杭の負担幅";
const char kPileMethod[] = "杭の計算方法";
const char kPileType[] = "杭種";
const char kPileCount[] = "杭本数";
const char kPileYoung[] = "杭のヤング係数";
const char kMomentRule[] = "設計モーメントの扱い";
const char kQuX[] = "qu=N/X の X";
const char kBuckling[] = "座屈長の扱い";
const char kJointMethod[] = "杭頭結合部の照査方法";
const char kPileRate[] = "杭の腐食速度";
const char kPileYears[] = "杭の耐用年数";
const char kConcrete[] = "コンクリートの設計基準強度";
const char kPileTip[] = "杭先端の条件";
const char kAxialSpring[] = "軸方向ばねの扱い";
const char kAlphaNormal[] = "常時 地盤反力係数の推定 α";
const char kAlphaSeismic[] = "地震時 地盤反力係数の推定 α";
const char kWeightPush[] = "杭重量の断面(押込み)";
const char kWeightPull[] = "杭重量の断面(引抜き)";
const char kPoints[] = "上部工座標の点数";
const char kBlocks[] = "ブロック数";
const char kCheckPoints[] = "検討点の数";

}  // namespace quantity
