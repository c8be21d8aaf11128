/*
 * Runs picksec_main under run_program, with the title it is to carry.
 */
#include "common/frame.h"
#include "picksec.h"

int main() {
  return run_program("仮想海底面の選択", picksec_main);
}
