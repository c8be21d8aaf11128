/*
 * Reads the run information, then insists that CAL_FILE.DAT opens before the templates are
 * written.
 */
#include "catalogue.h"
#include "checklist.h"
#include "run_info.h"
#include "textfile.h"

int checklist_main() {
  RunInfo run_info;
  read_cal_data_inf(run_info);
  TextReader cal_file;
  cal_file.open_or_fatal("CAL_FILE.DAT",
                         "(ERROR)-入力データファイル(CAL_FILE.DAT)が見つかりません.\n");
  write_all_templates();
  return 0;
}
