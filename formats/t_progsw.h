// The mode file T_PROGSW.DAT and the virtual-sea-bottom record, shared by the report and pile
// programs.
#pragma once

#include <string>

#include "common/textfile.h"

extern const char kTProgswMissing[];  // "(ERROR)-SWファイル(T_PROGSW.DAT)がオープンできません."

struct TProgsw {
  std::string mode_word;
  int mode_flag = 1;  // 0 for "USR" or "usr", 1 for any other word
  double embed_target = 0.0;
  double joint_target = 0.0;
};

// How much of the file a program takes: the programs that use the two reals need numbers there;
// the others need the lines present only.
enum class TProgswUse { mode_word_only, reals_present, reals_used };

// Opens, reads and closes T_PROGSW.DAT; a missing file or value line is fatal.
TProgsw read_t_progsw(TProgswUse use);

// The virtual sea bottom of one case by the free earth support method.
struct p_ksktm {
  int ksktm_flag = 0;  // 1 when it lies on a layer boundary
  double bottom_level = 0.0;
  double level_a = 0.0;  // top and bottom of the layer holding it
  double level_b = 0.0;
  double value_3 = 0.0;  // active plus residual water intensity at the layer's top and bottom
  double value_4 = 0.0;
  double value_5 = 0.0;  // passive intensity at the layer's top and bottom
  double value_6 = 0.0;
  int flag_line = 0;  // the file's lines of the flag and of the six reals
  int values_line = 0;
};

// Two lines: the flag and the level, then the six reals; labelled `block` in messages.
void read_p_ksktm(TextReader& in_file, p_ksktm& rec, const std::string& block);
