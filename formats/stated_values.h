// Where each input file states the shared values: one reader per file of just the lines that
// hold them, and what they share with which file (the names of the quantities).
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "one_design.h"

// The shared values each input states, appended to `out`; nothing for a file the job lacks or
// whose layout ends before a value is read.
void state_doatsu_cal(std::vector<StatedValue>& out);
void state_hikae_cal(std::vector<StatedValue>& out);
void state_gogan_cal(std::vector<StatedValue>& out);
void state_kuihan_cal(std::vector<StatedValue>& out);
void state_neire_sik(std::vector<StatedValue>& out);
void state_cal_file(std::vector<StatedValue>& out);

// Maps a file's code to the spelling all files are compared in; NaN for a code that has no
// counterpart (not compared).
using CodeMap = double (*)(double);
constexpr double kNotCompared = std::numeric_limits<double>::quiet_NaN();
double same_code(double code);
double zero_or_one(double code);  // 0, or 1 for any other value
double one_or_zero(double code);  // 1, or 0 for any other value
// The seismic clay rule: 1 the larger of the formula and Kc·(Σγh + ω), 2 the formula alone, any
// other value Kc alone (DOATSU.CAL item 9, CAL_FILE.DAT R13.3).
double seismic_clay_rule(double code);
// The normal-case clay rule: 0 the larger, 1 the formula alone, any other value Kc alone
// (DOATSU.CAL item 15, CAL_FILE.DAT R86.1).
double normal_clay_rule(double code);
// The pile method: 1 the design-standard method, 2 semi-infinite piles, any other value piles of
// finite length (0), in GOGAN.CAL, KUIHAN.CAL and CAL_FILE.DAT alike.
double pile_method(double code);
// The pile tip: 1 hinged, any other value free (2).
double pile_tip(double code);
// A force's load kind: 1 accidental, 2 variable; the other kinds are spelled apart.
double force_kind(double code);
// A chosen-row count: negative chooses every row.
double row_count(double count);

// The data lines of a token file ('$' labels skipped), each with its number and its tokens.
struct DataLine {
  int line = 0;
  std::vector<std::string> tokens;
};

// What one file states, kept only when the file has been read as far as its last shared value.
class FileStatements {
 public:
  explicit FileStatements(const char* file) : file_(file) {}
  // The next data line of a token file (its lines are read at the first); past the last one the
  // file's layout does not hold what is read.
  const DataLine& next();
  // Token k (from 0) of `l` as a number; a token the line lacks, or one that holds no number,
  // ends the reading of the file.
  double number(const DataLine& l, std::size_t k) const;
  // Token k as a count: one below 0, a fraction or one beyond any table ends the reading too.
  std::size_t count(const DataLine& l, std::size_t k) const;
  // States token k of `l` as `quantity`, written with `decimals` places; `field` says where on the
  // line (the program's item, or "k 番目").
  void add(const std::string& quantity, const DataLine& l, std::size_t k, int decimals,
           const std::string& field, CodeMap code = same_code);
  // The same for a value the caller has read (a code mapped by more than its own token).
  void add_value(const std::string& quantity, int line, const std::string& field,
                 const std::string& shown, double value, int decimals);
  std::vector<StatedValue>& values() { return values_; }
  const char* file() const { return file_; }

 private:
  void read_lines();
  const char* file_;
  bool read_ = false;
  std::vector<DataLine> lines_;
  std::size_t at_ = 0;
  std::vector<StatedValue> values_;
};

// "4 番目": the k-th token (from 0) of a line of several.
std::string token_field(std::size_t k);

// Runs `read` on the file's statements and appends them to `out` when it reads them all; a file
// whose layout ends early (the reader of its program names the fault) or that the job lacks states
// nothing.
void state_file(std::vector<StatedValue>& out, const char* file, void (*read)(FileStatements&));

// The names of the quantities several files state. A layer's values are named by side (陸側 or
// 海側), number from the top and what.
namespace quantity {
std::string layer(const char* side, std::size_t index, const char* what);
std::string force(int c, std::size_t index, const char* what);  // c: 0 normal, 1 seismic
std::string point(std::size_t index, const char* what);
std::string block(std::size_t index, const char* what);
std::string check_point(std::size_t index, const char* what);
std::string pile(std::size_t index, const char* what);
extern const char kRounding[], kCases[], kFrontWater[], kResidualWater[], kHighWater[], kGround[],
    kTie[], kSlabBottom[], kPlatformA[], kPlatformB[], kSeaBottom[], kCohesionLevel[],
    kCalcBottom[], kGammaWater[], kSurchargeNormal[], kSurchargeSeismic[], kSurchargeX[], kKh[],
    kShindoMethod[], kShindoRounding[], kNikenTop[], kHydrodynamic[], kClayAngleNormal[],
    kClayAngleSeismic[], kNaturalAngleNormal[], kNaturalAngleSeismic[], kSeismicClay[],
    kNormalClay[], kLandLayers[], kSeaLayers[], kForcesNormal[], kForcesSeismic[],
    kEmbedmentMethod[], kFailurePlaneStart[], kRequiredNormal[], kRequiredSeismic[], kTieSpacing[],
    kTieKind[], kTieMaterial[], kTieYears[], kTieRate[], kTieRows[], kWaleYears[], kWaleRate[],
    kWaleRows[], kShareWidth[], kPileMethod[], kPileType[], kPileCount[], kPileYoung[],
    kMomentRule[], kQuX[], kBuckling[], kJointMethod[], kPileRate[], kPileYears[], kConcrete[],
    kPileTip[], kAxialSpring[], kAlphaNormal[], kAlphaSeismic[], kWeightPush[], kWeightPull[],
    kPoints[], kBlocks[], kCheckPoints[];
}  // namespace quantity
