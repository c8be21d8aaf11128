// A fixed, seeded sample of every family: no figure finding and no stop but the method's own.
#include <gtest/gtest.h>

#include <algorithm>

#include "family.h"

namespace {

constexpr unsigned kSeed = 20261218;
constexpr int kShard = 10;  // jobs per test, so that ctest runs a family on every core

struct Shard {
  std::string family;
  int first = 0;
  int count = 0;
};

std::vector<Shard> shards() {
  std::vector<Shard> all;
  for (const Family& f : families())
    for (int first = 0; first < f.sample; first += kShard)
      all.push_back({f.name, first, std::min(kShard, f.sample - first)});
  return all;
}

class FamilySample : public testing::TestWithParam<Shard> {};

TEST_P(FamilySample, EveryFigureReadsRight) {
  const Shard& s = GetParam();
  const Family& f = family(s.family);
  FamilyCounts counts;
  for (int k = s.first; k < s.first + s.count; ++k) {
    if (std::ranges::find(f.open_jobs, k) != f.open_jobs.end()) continue;
    const FamilyCounts job = run_family(f, kSeed, k, 1);
    counts.jobs += job.jobs;
    counts.stops += job.stops;
    counts.figures += job.figures;
    for (const std::string& finding : job.findings) ADD_FAILURE() << finding;
  }
  // A sample that stops more often than not checks too little to say anything.
  EXPECT_LE(2 * counts.stops, counts.jobs);
  EXPECT_GT(counts.figures, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, FamilySample, testing::ValuesIn(shards()),
                         [](const testing::TestParamInfo<Shard>& info) {
                           return info.param.family + "_" + std::to_string(info.param.first);
                         });

}  // namespace
