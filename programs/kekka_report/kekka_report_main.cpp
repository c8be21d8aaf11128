/*
 * Reads the job's mode, run data and both trial lists, then writes the trial tables to
 * WBRM0001.PDT and the results to WBRM0000.PDT. One shared record carries the trials to both
 * files, so it has to be filled before either is begun.
 */
#include "common/allocate.h"
#include "common/run_info.h"
#include "formats/kuihan_kek.h"
#include "formats/t_progsw.h"
#include "kekka_report.h"
#include "pile_pages.h"
#include "result_pages.h"
#include "trial_files.h"
#include "trial_pages.h"

const char kKuihanKekMissing[] = "(ERROR)-杭反力検討結果ﾌｧｲﾙ(KUIHAN.KEK)がｵｰﾌﾟﾝできません.";

namespace {

void write_wbrm0001(const TrialRecord& rec, const RunInfo& run_info) {
  TextWriter out;
  out.create_or_fatal("WBRM0001.PDT");
  write_trial_pages(out, rec, run_info);
  out.close();
}

}  // namespace

int kekka_report_main() {
  const TProgsw sw = read_t_progsw(TProgswUse::reals_used);
  auto rec = allocate_cleared<TrialRecord>(kTrialRecordText);
  RunInfo run_info;
  read_cal_data_inf(run_info);
  read_neire_trl(*rec);
  read_hikae_trl(*rec);
  // This file is closed before the results are begun, so it stands even when KUIHAN.KEK cannot be
  // opened.
  write_wbrm0001(*rec, run_info);
  TextWriter out;
  out.create_or_fatal("WBRM0000.PDT");
  write_member_results(out, *rec, run_info);
  // For the relieving platform the pile results follow the members'; KUIHAN.KEK is read whole
  // before the first of their lines.
  if (rec->TNYSW != 2) {
    write_pile_pages(out, read_kuihan_kek(kKuihanKekMissing), rec->TRLSW, sw.embed_target);
  }
  out.close();
  return 0;
}
