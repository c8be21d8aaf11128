// The trial results of every member sized by trial, as the two trial files hand them over.
#pragma once

#include <cstddef>

constexpr int kTrialSlots = 30;
constexpr std::size_t kTrialNameBytes = 64;

// One trial of a member; a member uses the fields it has (the tie's area, its allowables 4 and 5).
struct TrialSlot {
  int section_kind;      // 2: checked by its moment (value 1 against value 3)
  double section_value;  // Z, or the tie rod's diameter D
  double area;           // tie rod's net section A
  char name[kTrialNameBytes + 1];
  double value1[2];      // per case: M or T
  double value2[2];      // σ
  double value3[2];      // the limit
  double allowable4[2];  // tie rod's allowable up to 40 mm
  double allowable5[2];  // and above 40 mm
};

struct MemberTrials {
  int trial_count;
  TrialSlot slots[kTrialSlots];
};

// Allocated once and cleared; zero until a trial file sets a value.
struct TrialRecord {
  int TNYSW;  // 2: anchor sheet pile, 1: relieving platform
  int TRLSW;  // number of design cases
  MemberTrials front_trials;
  double zneir[3];  // embedment depth normal, seismic, construction
  int tie_type;     // 1: tie rod
  int tie_material;
  char tie_title[kTrialNameBytes + 1];
  MemberTrials tie_trials;
  double t_len[3];
  MemberTrials wale_trials;
  MemberTrials anchor_trials;
  double hneir[3];
};

extern const char kTrialRecordText[];  // the text that ends a run without memory for the record

// The adopted result of a member, the last counted trial; null when none was counted.
const TrialSlot* last_trial(const MemberTrials& member);

inline bool two_cases(const TrialRecord& rec) {
  return rec.TRLSW == 2;
}

// The last digit of the table templates: 0 for the two-case form, 1 for one case.
inline int case_digit(const TrialRecord& rec) {
  return two_cases(rec) ? 0 : 1;
}
