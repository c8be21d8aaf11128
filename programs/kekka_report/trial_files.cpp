#include "trial_files.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <string_view>

#include "common/frame.h"
#include "common/readers.h"

const char kNeireTrlMissing[] = "(ERROR)-ﾄﾗｲｱﾙ結果表用ﾌｧｲﾙ(NEIRE.TRL)がｵｰﾌﾟﾝできません.";
const char kHikaeTrlMissing[] = "(ERROR)-ﾄﾗｲｱﾙ結果表用ﾌｧｲﾙ(HIKAE.TRL)がｵｰﾌﾟﾝできません.";

namespace {

// Enough slots for every field a 256-byte line can hold, so that no line is refused for its
// field count: lines with keys of no interest are ignored, whatever they carry.
constexpr std::size_t kLineNumbers = 256;
constexpr std::size_t kLineTexts = 128;

// One line of a trial file, read into a fresh record so that a short line inherits nothing.
class TrialLine {
 public:
  explicit TrialLine(TextReader& in) : in_(in), record_(kLineNumbers, kLineTexts) {}

  // A key may stand indented, and blanks may follow it before its comma.
  bool is(const char* key) const {
    const std::string& field = record_.num_fields[0];
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    const std::string_view k =
        std::string_view(field).substr(first, field.find_last_not_of(' ') + 1 - first);
    return k.size() == std::strlen(key) && std::equal(k.begin(), k.end(), key, [](char a, char b) {
             return std::toupper(static_cast<unsigned char>(a)) == b;
           });
  }
  const std::string& key() const { return record_.num_fields[0]; }
  // No trial value comes near the bound: a larger one is a damaged file, and would run across
  // its page.
  double number(std::size_t k) const {
    return bounded_real(csv_double(record_, k, in_, item(k)), in_, item(k));
  }
  int integer(std::size_t k) const { return csv_int(record_, k, in_, item(k)); }
  // The quoted text; empty when the line has none.
  const std::string& text() const { return record_.text_fields[0]; }
  [[noreturn]] void refuse(const std::string& what) const { bad_input(in_, what); }
  CsvRecord& record() { return record_; }

 private:
  std::string item(std::size_t k) const { return key() + " の項目 " + std::to_string(k); }

  TextReader& in_;
  CsvRecord record_;
};

// The outside embedment calculation writes NEIRE.TRL, hikae_calc HIKAE.TRL.
struct TrialFile {
  const char* name;
  const char* missing;
  WrittenBy writer;
};
const TrialFile kNeireTrl{"NEIRE.TRL", kNeireTrlMissing, WrittenBy::outside};
const TrialFile kHikaeTrl{"HIKAE.TRL", kHikaeTrlMissing, WrittenBy::suite};

// Reads every line that is not a comment and hands it to `dispatch`, which says whether it knew
// the line's key. A file with no known key at all is not a trial file of this job: read as one,
// its members would be reported without trials.
void read_trial_file(const TrialFile& file, const std::function<bool(const TrialLine&)>& dispatch) {
  TextReader in;
  in.open_or_fatal(file.name, file.missing, file.writer);
  bool known = false;
  for (;;) {
    TrialLine line(in);
    const int status = read_csv_line(in, line.record());
    if (status < 0) break;
    if (status == 0 && dispatch(line)) known = true;
  }
  if (!known) {
    fatal(std::string("(ERROR)-") + file.name +
          " にトライアル結果の行(キーで始まる行)がありません.");
  }
}

void copy_name(char (&slot)[kTrialNameBytes + 1], const std::string& text) {
  // read_csv_line holds a text to 64 bytes.
  const std::size_t n = std::min(text.size(), kTrialNameBytes);
  std::memcpy(slot, text.data(), n);
  slot[n] = '\0';
}

// One member as its trial file lists it: the slots it fills, its check keys of the normal and the
// seismic case and the number of values they carry.
struct MemberLines {
  MemberTrials& trials;
  const char* name;
  const char* normal_key;
  const char* seismic_key;
  int value_count;
  bool normal_stored = false;  // the current trial has its normal-case line
};

// The slot that a section or check line of the member's current trial fills.
TrialSlot& current_slot(MemberLines& member, const TrialLine& line) {
  if (member.trials.trial_count >= kTrialSlots) {
    line.refuse(std::string(member.name) + "のトライアルが " + std::to_string(kTrialSlots) +
                " ケースを超えています");
  }
  return member.trials.slots[member.trials.trial_count];
}

void store_section(MemberLines& member, const TrialLine& line, bool with_kind) {
  TrialSlot& slot = current_slot(member, line);
  std::size_t k = 1;
  if (with_kind) slot.section_kind = line.integer(k++);
  slot.section_value = line.number(k);
  copy_name(slot.name, line.text());
}

[[noreturn]] void refuse_case_count(const TrialLine& line, const char* what) {
  line.refuse(line.key() + what + ": トライアルファイルのケース数が一致しません");
}

// A check line of case c: values 1 to `value_count` of the current trial. The normal case ends a
// trial only when the job has one case, the seismic case always. A line of a case count other
// than the job's would turn trials into empty slots or lose them: refused.
void store_check(MemberLines& member, const TrialLine& line, int c, int trlsw) {
  if (c == 1 && trlsw == 1) {
    refuse_case_count(line, " は地震時の行ですが NEIRE.TRL の TRLSW は 1 (常時のみ) です");
  }
  if (c == 0 && trlsw == 2 && member.normal_stored) {
    refuse_case_count(line, " の前のトライアルに地震時の行がありません");
  }
  TrialSlot& slot = current_slot(member, line);
  double* const values[] = {slot.value1, slot.value2, slot.value3, slot.allowable4,
                            slot.allowable5};
  for (int k = 0; k < member.value_count; ++k) {
    values[k][c] = line.number(static_cast<std::size_t>(k) + 1);
  }
  member.normal_stored = c == 0 && trlsw != 1;
  if (c == 1 || trlsw == 1) ++member.trials.trial_count;
}

bool store_if_check(MemberLines& member, const TrialLine& line, int trlsw) {
  const int c = line.is(member.normal_key) ? 0 : line.is(member.seismic_key) ? 1 : -1;
  if (c < 0) return false;
  store_check(member, line, c, trlsw);
  return true;
}

void store_three(double (&values)[3], const TrialLine& line) {
  for (std::size_t k = 0; k < 3; ++k) values[k] = line.number(k + 1);
}

}  // namespace

void read_neire_trl(TrialRecord& rec) {
  MemberLines front{rec.front_trials, "前面矢板", "ZSGM1", "ZSGM2", 3};
  read_trial_file(kNeireTrl, [&rec, &front](const TrialLine& line) {
    if (line.is("TNYSW")) {
      rec.TNYSW = line.integer(1);
    } else if (line.is("TRLSW")) {
      rec.TRLSW = line.integer(1);
      // The case loops of the pages index two cases.
      if (rec.TRLSW < 0 || rec.TRLSW > 2) line.refuse("TRLSW (ケース数) は 1 か 2 です");
    } else if (line.is("ZDNMN")) {
      store_section(front, line, true);
    } else if (line.is("ZNEIR")) {
      store_three(rec.zneir, line);
    } else {
      return store_if_check(front, line, rec.TRLSW);
    }
    return true;
  });
}

void read_hikae_trl(TrialRecord& rec) {
  rec.tie_trials.trial_count = 0;
  rec.wale_trials.trial_count = 0;
  rec.anchor_trials.trial_count = 0;
  MemberLines tie{rec.tie_trials, "タイ材", "T_TA1", "T_TA2", 5};
  MemberLines wale{rec.wale_trials, "腹起こし", "RSGM1", "RSGM2", 3};
  MemberLines anchor{rec.anchor_trials, "控え矢板", "HSGM1", "HSGM2", 3};
  read_trial_file(kHikaeTrl, [&](const TrialLine& line) {
    if (line.is("TIZAI")) {
      rec.tie_type = line.integer(1);
      rec.tie_material = line.integer(2);
      copy_name(rec.tie_title, line.text());
    } else if (line.is("T_ELM")) {
      TrialSlot& slot = current_slot(tie, line);
      // Only a tie rod has numbers here; the other ties are named.
      if (rec.tie_type == 1) {
        slot.section_value = line.number(1);
        slot.area = line.number(2);
      }
      copy_name(slot.name, line.text());
    } else if (line.is("HROKS")) {
      store_section(wale, line, false);
    } else if (line.is("HDNMN")) {
      store_section(anchor, line, true);
    } else if (line.is("T_LEN")) {
      store_three(rec.t_len, line);
    } else if (line.is("HNEIR")) {
      store_three(rec.hneir, line);
    } else {
      return store_if_check(tie, line, rec.TRLSW) || store_if_check(wale, line, rec.TRLSW) ||
             store_if_check(anchor, line, rec.TRLSW);
    }
    return true;
  });
}
