#include <benchmark/benchmark.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "features/centralizers/compute_centralizer.h"
#include "features/conjugates/compute_conjugates.h"
#include "features/cosets/decompose.h"
#include "features/normalizers/compute_normalizer.h"
#include "features/normalizers/normal_subgroups.h"
#include "features/vectorrep/vector_matrices.h"
#include "features/vectorrep/vertex_permutations.h"
#include "floors.h"
#include "plain/centralizer.h"
#include "plain/conjugates.h"
#include "plain/cosets.h"
#include "plain/normalizer.h"
#include "plain/product_tables.h"
#include "plain/vector_rep.h"
#include "registry.h"
#include "tables/group_tables.h"

namespace ico::bench {
namespace {

using tables::Element;

constexpr const char* kMtable = ICO_DATA_DIR "/MTABLE.DTA";
constexpr const char* kGroupNames[] = {"", "I", "Ih"};

const tables::GroupTables& Tables() {
  static const tables::GroupTables tables = tables::LoadTables(kMtable);
  return tables;
}

// Three short repetitions and their median keep a passing load from deciding a ratio, and
// the whole run within a few minutes on two cores.
constexpr double kMinSeconds = 0.1;
constexpr int kRepetitions = 3;

// Every variant runs the same inputs per iteration, so their times compare directly.
void Register(const std::string& computation, const char* variant, std::function<void()> work) {
  benchmark::RegisterBenchmark((computation + "/" + variant).c_str(),
                               [work](benchmark::State& state) {
                                 for (auto _ : state) work();
                               })
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(kMinSeconds)
      ->Repetitions(kRepetitions)
      ->ReportAggregatesOnly(true);
}

std::string Named(const char* computation, int group) {
  return std::string(computation) + " " + kGroupNames[group];
}

void RegisterLoadTables() {
  Register("LoadTables", kPlain, [] {
    auto tables = plain::LoadProductTables(kMtable);
    benchmark::DoNotOptimize(tables);
  });
  Register("LoadTables", kProgram, [] {
    auto tables = tables::LoadTables(kMtable);
    benchmark::DoNotOptimize(tables);
  });
  auto work = std::make_shared<floors::LoadFloor>();
  Register("LoadTables", kFloor, [work] { benchmark::DoNotOptimize(floors::LoadTables(*work, kMtable)); });
}

// The centralizer of every element, then the centre.
void RegisterCentralizers(int group) {
  const auto& t = Tables();
  const std::string name = Named("centralizers", group);
  auto all = std::make_shared<std::vector<Element>>(static_cast<std::size_t>(t.GroupOrder(group)));
  std::iota(all->begin(), all->end(), Element{1});
  Register(name, kPlain, [&t, group, all] {
    for (const Element& e : *all) benchmark::DoNotOptimize(plain::ComputeCentralizer(t, group, {&e, 1}));
    benchmark::DoNotOptimize(plain::ComputeCentralizer(t, group, *all));
  });
  Register(name, kProgram, [&t, group, all] {
    for (const Element& e : *all) {
      benchmark::DoNotOptimize(features::centralizers::ComputeCentralizer(t, group, {&e, 1}));
    }
    benchmark::DoNotOptimize(features::centralizers::ComputeCentralizer(t, group, *all));
  });
  auto centre = std::make_shared<floors::SetReads>(floors::FindCentreReads(t, group));
  Register(name, kFloor, [&t, group, centre] {
    benchmark::DoNotOptimize(floors::Centralizers(t, group, *centre));
  });
}

void RegisterNormalizers(int group) {
  const auto& t = Tables();
  const std::string name = Named("normalizers", group);
  Register(name, kPlain, [&t, group] {
    for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
      benchmark::DoNotOptimize(plain::ComputeNormalizer(t, group, t.SubgroupElements(entry)));
    }
  });
  Register(name, kProgram, [&t, group] {
    for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
      benchmark::DoNotOptimize(
          features::normalizers::ComputeNormalizer(t, group, t.SubgroupElements(entry)));
    }
  });
  auto reads = std::make_shared<std::vector<floors::SetReads>>(
      floors::FindConjugationReads(t, group, false));
  Register(name, kFloor, [&t, reads] { benchmark::DoNotOptimize(floors::Conjugations(t, *reads)); });
}

void RegisterNormalSubgroups(int group) {
  const auto& t = Tables();
  const std::string name = Named("normal subgroups", group);
  Register(name, kPlain, [&t, group] { benchmark::DoNotOptimize(plain::NormalityFlags(t, group)); });
  Register(name, kProgram, [&t, group] {
    benchmark::DoNotOptimize(features::normalizers::NormalityFlags(t, group));
  });
  // Normality is settled by the first x that does not keep the subgroup.
  auto reads = std::make_shared<std::vector<floors::SetReads>>(
      floors::FindConjugationReads(t, group, true));
  Register(name, kFloor, [&t, reads] { benchmark::DoNotOptimize(floors::Conjugations(t, *reads)); });
}

void RegisterConjugates(int group) {
  const auto& t = Tables();
  const std::string name = Named("conjugates", group);
  Register(name, kPlain, [&t, group] {
    for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
      benchmark::DoNotOptimize(plain::ComputeConjugates(t, group, entry));
    }
  });
  Register(name, kProgram, [&t, group] {
    for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
      benchmark::DoNotOptimize(features::conjugates::ComputeConjugates(t, group, entry));
    }
  });
  Register(name, kFloor, [&t, group] { benchmark::DoNotOptimize(floors::Conjugates(t, group)); });
}

void RegisterCosets(int group) {
  const auto& t = Tables();
  const std::string name = Named("cosets", group);
  Register(name, kPlain, [&t, group] {
    for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
      benchmark::DoNotOptimize(plain::DecomposeIntoCosets(t, group, entry));
    }
  });
  Register(name, kProgram, [&t, group] {
    for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
      benchmark::DoNotOptimize(features::cosets::DecomposeIntoCosets(t, group, entry));
    }
  });
  auto reps = std::make_shared<std::vector<floors::CosetRepresentatives>>(
      floors::FindCosetRepresentatives(t, group));
  Register(name, kFloor, [&t, reps] { benchmark::DoNotOptimize(floors::Cosets(t, *reps)); });
}

void RegisterVectorRepresentation() {
  const char* name = "matrices and permutations";
  Register(name, kPlain, [] { benchmark::DoNotOptimize(plain::BuildVectorRep()); });
  Register(name, kProgram, [] {
    const auto matrices = features::vectorrep::BuildMatrices([](int) {});
    const auto vertices = features::vectorrep::BuildIcosahedronVertices();
    benchmark::DoNotOptimize(features::vectorrep::ComputePermutations(matrices, vertices, [](int) {}));
  });
  Register(name, kFloor, [] { benchmark::DoNotOptimize(floors::MatricesAndImages()); });
}

}  // namespace

void RegisterComputations() {
  RegisterLoadTables();
  for (int group = 1; group <= 2; ++group) RegisterCentralizers(group);
  for (int group = 1; group <= 2; ++group) RegisterNormalizers(group);
  for (int group = 1; group <= 2; ++group) RegisterNormalSubgroups(group);
  for (int group = 1; group <= 2; ++group) RegisterConjugates(group);
  for (int group = 1; group <= 2; ++group) RegisterCosets(group);
  RegisterVectorRepresentation();
}

}  // namespace ico::bench
