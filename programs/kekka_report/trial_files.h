// The trial files NEIRE.TRL (outside embedment calculation) and HIKAE.TRL (tie member and wale).
#pragma once

#include "trial_record.h"

extern const char kNeireTrlMissing[];
extern const char kHikaeTrlMissing[];

// NEIRE.TRL: TNYSW, TRLSW, the front sheet-pile trials and ZNEIR.
void read_neire_trl(TrialRecord& rec);
// HIKAE.TRL: the tie, wale and anchor sheet-pile trials, counted by the TRLSW of NEIRE.TRL.
void read_hikae_trl(TrialRecord& rec);
