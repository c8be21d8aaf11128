// One design per job: the values that several of a job's input files state as the same quantity,
// where each file states them, and the check that they agree. The user writes each input apart
// (the original front end wrote them all from one set of values), so a value changed in one file
// alone would give a report whose chapters follow two designs, each printing OK.
#pragma once

#include <string>
#include <vector>

// One value as an input file states it.
struct StatedValue {
  std::string quantity;  // what it is, as a stop names it
  std::string file;
  int line = 0;        // of the file; 0 where `field` names a record's line instead
  std::string field;   // where on the line: "" (its only value), "項目24", "4 番目", "R5.1"
  std::string shown;   // the value as the file writes it
  double value = 0.0;  // in one spelling for every file (codes mapped)
  int decimals = 0;    // the precision the file writes the value in
};

// Every shared value that the input files of the job in the current directory state. A file the
// job lacks states none; nor does one whose layout does not reach a value (its own reader, in the
// program that reads it, names the fault).
std::vector<StatedValue> stated_values();

// Two statements agree when they round equal at the coarser of their precisions.
bool values_agree(const StatedValue& a, const StatedValue& b);

// One line per statement that differs from what most files state of its quantity (the earliest
// where as many state each), naming both files with line and value. Only disagreements in which a
// file of `reads` takes part; all when `reads` is empty.
std::vector<std::string> disagreements(const std::vector<StatedValue>& values,
                                       const std::vector<std::string>& reads = {});

// A program's check before it writes anything: a disagreement in which one of the input files it
// reads takes part ends the run (exit code 1) with the lines of `disagreements`.
void check_one_design(const std::vector<std::string>& reads);
