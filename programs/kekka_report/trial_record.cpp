/*
 * Supplies the out-of-memory text and the lookup of a member's adopted trial.
 */
#include "trial_record.h"

const char kTrialRecordText[] = "(ERROR)-トライアル結果表用のメモリーが確保できません.";

const TrialSlot* last_trial(const MemberTrials& member) {
  if (member.trial_count <= 0) return nullptr;
  return &member.slots[member.trial_count - 1];
}
