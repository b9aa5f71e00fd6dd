#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "core/conjugates.h"
#include "core/correlation.h"
#include "core/cosets.h"
#include "core/coupling.h"
#include "core/irrep_matrices.h"
#include "core/product_check.h"
#include "core/reduction.h"
#include "core/set_operations.h"
#include "core/spherical_harmonics.h"
#include "core/subgroup_lattice.h"
#include "core/symmetry_adapted.h"
#include "core/vector_rep.h"
#include "core/vibrations.h"
#include "reference/plain/centralizer.h"
#include "reference/plain/conjugates.h"
#include "reference/plain/cosets.h"
#include "reference/plain/normalizer.h"
#include "reference/plain/product_tables.h"
#include "reference/plain/vector_rep.h"
#include "registry.h"
#include "tables/group_tables.h"
#include "tables_cli/command_line.h"
#include "tables_cli/lattice_svg.h"
#include "tables_cli/reports.h"

namespace ico::bench {
namespace {

namespace plain = reference::plain;

using tables::Element;
using tables::Group;

// The path is joined from two adjacent literals at compile time, so ICO_DATA_DIR must be defined
// as a quoted string.
constexpr const char* kMtable = ICO_DATA_DIR "/MTABLE.DTA";

// Loads the tables on the first call and returns the same object ever after. Because it lives
// until the program ends, the benchmark closures can hold it by reference although they run long
// after the registering function has returned.
const tables::GroupTables& Tables() {
  static const tables::GroupTables tables = tables::LoadTables(kMtable);
  return tables;
}

// Three short repetitions and their median keep a passing load from deciding a figure, and
// the whole run within a few minutes on two cores.
constexpr double kMinSeconds = 0.1;
// With an odd number of repetitions the median is one of the measured values, and a single
// disturbed repetition cannot become it.
constexpr int kRepetitions = 3;

// The callable is copied into the benchmark's closure, since it is run only after registration is
// over.
void Register(const std::string& name, std::function<void()> work) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [work](benchmark::State& state) {
                                 // One iteration is one full call of work, so a benchmark over all
                                 // requests reports the time of the whole series and not of one
                                 // request.
                                 for (auto _ : state) work();
                               })
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(kMinSeconds)
      ->Repetitions(kRepetitions)
      ->ReportAggregatesOnly(true);
}

// One request r (1-based) of a computation, in the plain reference and in the program.
using Request = std::function<void(int r)>;

// The request that takes longest, from the best of a few timed calls of each.
int SlowestRequest(int requests, const Request& program) {
  using Clock = std::chrono::steady_clock;
  // Request 1 stands if no timing exceeds zero, so the result is a valid request even when the
  // clock is too coarse.
  int slowest = 1;
  Clock::duration longest{};
  for (int r = 1; r <= requests; ++r) {
    // Starting from the largest duration lets the first attempt replace it whatever it measures.
    Clock::duration best = Clock::duration::max();
    for (int attempt = 0; attempt < 5; ++attempt) {
      const auto start = Clock::now();
      program(r);
      // The minimum drops attempts lengthened by an interruption: calls of 9, 7, 30, 8 and 7 us
      // count as 7 us.
      best = std::min(best, Clock::now() - start);
    }
    // The comma puts both assignments under the one condition. The strict comparison gives a tie
    // to the lower request number.
    if (best > longest) longest = best, slowest = r;
  }
  return slowest;
}

// A computation the old program never made has no plain reference: pass an empty `plain`.
Computation RegisterComputation(const std::string& name, int requests, Request plain,
                                Request program) {
  // An empty std::function tests false. No plain benchmark is then registered, the lookup by name
  // finds nothing, and the table shows a dash in that column.
  if (plain) {
    Register(name + "/" + kPlain, [requests, plain] {
      for (int r = 1; r <= requests; ++r) plain(r);
    });
  }
  Register(name + "/" + kProgram, [requests, program] {
    for (int r = 1; r <= requests; ++r) program(r);
  });
  // This calls the program five times per request right here, which also warms any static data the
  // requests share before the measured runs begin.
  const int slowest = SlowestRequest(requests, program);
  Register(name + "/" + kSlowest, [slowest, program] { program(slowest); });
  return {.name = name, .requests = requests, .slowest = slowest};
}

// The suffix is part of the key: the rows of the ratio table spell the same names, such as
// "conjugates Ih", and a change here must be made there too.
std::string Named(const char* computation, Group group) {
  return std::string(computation) + (group == Group::kI ? " I" : " Ih");
}

// Request r of the centralizers: element r, and after the last element the whole group.
std::vector<Computation> RegisterSetOperations(Group group) {
  // The name refers to the static tables, so capturing it by reference in the closures below
  // leaves nothing dangling.
  const auto& t = Tables();
  const int order = t.GroupOrder(group);
  // Elements are numbered from 1, so the vector holds 1 to order and element r sits at index r -
  // 1.
  std::vector<Element> all(static_cast<std::size_t>(order));
  std::iota(all.begin(), all.end(), Element{1});
  // The closure owns a copy of the vector and the spans point into that copy, so a span is valid
  // as long as the closure it came from. With order 60, r = 5 gives the single element 5 and r =
  // 61 gives all sixty.
  const auto set = [all, order](int r) {
    return r > order ? std::span<const Element>(all)
                     : std::span<const Element>(&all[static_cast<std::size_t>(r - 1)], 1);
  };
  // For the normalizers, request r is subgroup entry r, hence as many requests as entries.
  const int entries = t.SubgroupCount(group);
  return {
      RegisterComputation(
          Named("centralizers", group), order + 1,
          [&t, group, set](int r) {
            benchmark::DoNotOptimize(plain::ComputeCentralizer(t, group, set(r)));
          },
          [&t, group, set](int r) {
            benchmark::DoNotOptimize(core::ComputeCentralizer(t, group, set(r)));
          }),
      RegisterComputation(
          Named("normalizers", group), entries,
          [&t, group](int r) {
            // DoNotOptimize makes the result count as used; without it the compiler could drop a
            // computation whose value nobody reads.
            benchmark::DoNotOptimize(plain::ComputeNormalizer(t, group, t.SubgroupElements(r)));
          },
          [&t, group](int r) {
            benchmark::DoNotOptimize(core::ComputeNormalizer(t, group, t.SubgroupElements(r)));
          }),
      // The normal-subgroup listing settles every entry at one key press.
      RegisterComputation(
          Named("normal subgroups", group), 1,
          [&t, group](int) { benchmark::DoNotOptimize(plain::NormalityFlags(t, group)); },
          [&t, group](int) { benchmark::DoNotOptimize(core::NormalityFlags(t, group)); }),
  };
}

// The operations are built once per run, like the tables; each request builds its
// representations or its character table and combinations.
std::vector<Computation> RegisterRepresentationComputations(Group group) {
  static const core::Operations ops = core::BuildOperations(Tables());
  return {
      // Request r: the r-th irreducible representation, on every element.
      RegisterComputation(Named("irreducible matrices", group),
                          static_cast<int>(core::IrrepNames(group).size()), {},
                          [group](int r) {
                            benchmark::DoNotOptimize(core::IrreducibleMatrix(
                                ops, group,
                                core::IrrepNames(group)[static_cast<std::size_t>(r - 1)]));
                          }),
      // Request r: each atom set in turn.
      RegisterComputation(
          Named("symmetry-adapted sets", group), static_cast<int>(core::kAtomSets.size()), {},
          [group](int r) {
            const core::CharacterTable table = core::GroupCharacterTable(ops, group);
            benchmark::DoNotOptimize(core::SymmetryAdaptedCombinations(
                ops, table, core::kAtomSets[static_cast<std::size_t>(r - 1)]));
          }),
      // Request r: the r-th ordered pair X, Y of irreducible representations, their matrices
      // built once.
      RegisterComputation(
          Named("coupling coefficients", group),
          static_cast<int>(core::IrrepNames(group).size() * core::IrrepNames(group).size()), {},
          [group](int r) {
            static const std::vector<core::IrrepMatrices> i =
                core::IrreducibleMatrices(ops, Group::kI);
            static const std::vector<core::IrrepMatrices> ih =
                core::IrreducibleMatrices(ops, Group::kIh);
            const std::vector<core::IrrepMatrices>& irreps = group == Group::kI ? i : ih;
            const std::size_t n = irreps.size(), pair = static_cast<std::size_t>(r - 1);
            benchmark::DoNotOptimize(
                core::CouplingBlocks(irreps[pair / n], irreps[pair % n], irreps));
          }),
  };
}

// The chemist's tables, each request as icosahedral-tables makes it: the group's character
// table is built anew every time.
std::vector<Computation> RegisterCharacterComputations(Group group) {
  static const core::Operations ops = core::BuildOperations(Tables());
  // The number of irreducible representations fixes where the last two bands of the reduction
  // requests begin and end, so it has to agree with the size of table.irreps.
  const int irreps = group == Group::kI ? 5 : 10;
  const int sets = static_cast<int>(core::kAtomSets.size());
  constexpr int kDegrees = 13;  // l = 0..12
  // Request r: a point set, its vibrations, a spherical harmonic, a symmetric square, then
  // every direct product of two irreducible representations.
  const auto reduction = [group, irreps, sets](int r) {
    const core::CharacterTable table = core::GroupCharacterTable(ops, group);
    // The request number is decoded band by band. Each band that does not match subtracts its own
    // length, so r is 1-based again at the start of the next one.
    if (r <= sets) {
      const auto set = core::kAtomSets[static_cast<std::size_t>(r - 1)];
      benchmark::DoNotOptimize(core::Reduce(table, core::PermutationCharacter(ops, table, set)));
      return;
    }
    r -= sets;
    if (r <= sets) {
      const auto set = core::kAtomSets[static_cast<std::size_t>(r - 1)];
      benchmark::DoNotOptimize(core::AnalyseVibrations(ops, table, set));
      return;
    }
    r -= sets;
    if (r <= kDegrees) {
      // Request 1 of this band is degree l = 0 and request 13 is l = 12.
      benchmark::DoNotOptimize(core::Reduce(table, core::HarmonicCharacter(ops, table, r - 1)));
      return;
    }
    r -= kDegrees;
    if (r <= irreps) {
      const auto& x = table.irreps[static_cast<std::size_t>(r - 1)].values;
      benchmark::DoNotOptimize(core::Reduce(table, core::SymmetricSquare(ops, table, x)));
      return;
    }
    // Subtracting one more than the band's length makes r zero-based, as the division and
    // remainder below need. With 5 representations r then runs from 0 to 24, and r = 7 picks the
    // pair 1 and 2. Both orders of a pair occur.
    r -= irreps + 1;
    const auto& x = table.irreps[static_cast<std::size_t>(r / irreps)].values;
    const auto& y = table.irreps[static_cast<std::size_t>(r % irreps)].values;
    benchmark::DoNotOptimize(core::Reduce(table, core::DirectProduct(x, y)));
  };
  // The request count of the reductions must equal the sum of the bands decoded above, or the last
  // indices would leave the table. With 4 sets and 5 representations that is 8 + 13 + 5 + 25 = 51.
  return {
      RegisterComputation(
          Named("character table", group), 1, {},
          [group](int) { benchmark::DoNotOptimize(core::GroupCharacterTable(ops, group)); }),
      RegisterComputation(Named("reductions", group),
                          2 * sets + kDegrees + irreps + irreps * irreps, {}, reduction),
      RegisterComputation(Named("correlations", group), Tables().SubgroupCount(group), {},
                          [group](int r) {
                            const core::CharacterTable table =
                                core::GroupCharacterTable(ops, group);
                            // Request r is the subgroup entry whose correlation with the group is
                            // computed.
                            benchmark::DoNotOptimize(core::Correlate(ops, group, table, r));
                          }),
  };
}

std::vector<Computation> RegisterSubgroupComputations(Group group) {
  const auto& t = Tables();
  const int entries = t.SubgroupCount(group);
  return {
      // The whole lattice, entry level and class level, is one request.
      RegisterComputation(Named("subgroup lattice", group), 1, {},
                          [&t, group](int) {
                            // The class lattice is derived from the entry lattice, so the two
                            // steps cannot be exchanged.
                            const core::SubgroupLattice lattice =
                                core::BuildSubgroupLattice(t, group);
                            benchmark::DoNotOptimize(core::BuildClassLattice(t, lattice));
                          }),
      // Request 1 draws the entries, request 2 the classes, as `lattice --format svg` does.
      RegisterComputation(
          Named("lattice drawing", group), 2, {},
          [&t, group](int r) {
            // Both pictures start from a fresh entry lattice; request 2 also pays for reducing it
            // to classes.
            const core::SubgroupLattice lattice = core::BuildSubgroupLattice(t, group);
            benchmark::DoNotOptimize(tables_cli::LatticeSvg(
                r == 1 ? tables_cli::EntryPicture(t, lattice, tables::Notation::kSchoenflies)
                       : tables_cli::ClassPicture(t, core::BuildClassLattice(t, lattice),
                                                  tables::Notation::kSchoenflies)));
          }),
      RegisterComputation(
          Named("conjugates", group), entries,
          [&t, group](int r) { benchmark::DoNotOptimize(plain::ComputeConjugates(t, group, r)); },
          [&t, group](int r) { benchmark::DoNotOptimize(core::ComputeConjugates(t, group, r)); }),
      RegisterComputation(
          Named("cosets", group), entries,
          [&t, group](int r) { benchmark::DoNotOptimize(plain::DecomposeIntoCosets(t, group, r)); },
          [&t, group](int r) { benchmark::DoNotOptimize(core::DecomposeIntoCosets(t, group, r)); }),
  };
}

// Whole icosahedral-tables requests, from the command line to the text written, one
// subcommand in each of its formats per request.
Computation RegisterTablesRequests(Group group) {
  static const core::Operations ops = core::BuildOperations(Tables());
  const std::string g = group == Group::kI ? "I" : "Ih";
  const std::string vector = group == Group::kI ? "T1" : "T1u";
  const std::string largest = group == Group::kI ? "H" : "Hu";
  const std::vector<std::vector<std::string>> lines = {
      {"classes"},
      {"characters"},
      {"reduce", "c60"},
      {"product", vector, vector},
      {"vibrations", "c60"},
      {"splitting", "10"},
      {"correlate", "all"},
      {"correlate", "all", "--classes"},
      {"lattice"},
      {"lattice", "--classes"},
      {"matrices", largest},
      {"salc", "c60"},
      {"reduce", "bonds56"},
      {"vibrations", "2*vertices"},
      {"correlate", group == Group::kI ? "D5" : "D5d"},
      {"correlate", "0"},
      {"salc", "general"},
      {"salc", "faces+c60"},
      {"coupling", largest, largest},
      {"jahn-teller", largest},
      {"jahn-teller", vector, "--atoms", "c60"},
      {"reduce", "c60", "--steps"},
      {"vibrations", "c60", "--steps"},
      {"splitting", "100", "--steps"},
      {"classes", "2", "--steps"},
      {"correlate", group == Group::kI ? "D5" : "D5d", largest, "--steps"}};
  std::vector<std::vector<std::string>> requests;
  for (const auto& line : lines) {
    const bool lattice = line.front() == "lattice";
    std::vector<std::string> formats = {"text", "markdown", "latex", "json"};
    if (lattice) formats.insert(formats.end(), {"dot", "svg"});
    for (const std::string& format : formats) {
      std::vector<std::string> request = {"--format", format, line.front(), g};
      request.insert(request.end(), line.begin() + 1, line.end());
      requests.push_back(std::move(request));
    }
  }
  return RegisterComputation(
      Named("tables requests", group), static_cast<int>(requests.size()), {}, [requests](int r) {
        std::vector<const char*> arguments;
        for (const std::string& a : requests[static_cast<std::size_t>(r - 1)])
          arguments.push_back(a.c_str());
        benchmark::DoNotOptimize(tables_cli::Report(ops, tables_cli::ParseCommandLine(arguments)));
      });
}

}  // namespace

std::vector<Computation> RegisterComputations() {
  std::vector<Computation> computations = {RegisterComputation(
      "LoadTables", 1,
      [](int) {
        auto tables = plain::LoadProductTables(kMtable);
        benchmark::DoNotOptimize(tables);
      },
      [](int) {
        auto tables = tables::LoadTables(kMtable);
        core::CheckProductsAreMatrixProducts(tables, kMtable);
        benchmark::DoNotOptimize(tables);
      })};
  for (const Group group : tables::kGroups) {
    for (Computation& c : RegisterSetOperations(group)) computations.push_back(std::move(c));
    for (Computation& c : RegisterSubgroupComputations(group)) computations.push_back(std::move(c));
    for (Computation& c : RegisterRepresentationComputations(group)) {
      computations.push_back(std::move(c));
    }
    for (Computation& c : RegisterCharacterComputations(group))
      computations.push_back(std::move(c));
    computations.push_back(RegisterTablesRequests(group));
  }
  computations.push_back(RegisterComputation(
      "matrices and permutations", 1,
      [](int) { benchmark::DoNotOptimize(plain::BuildVectorRep()); },
      [](int) {
        const auto matrices = core::BuildMatrices([](int) {});
        const auto vertices = core::BuildIcosahedronVertices();
        benchmark::DoNotOptimize(core::ComputePermutations(matrices, vertices, [](int) {}));
      }));
  return computations;
}

}  // namespace ico::bench
