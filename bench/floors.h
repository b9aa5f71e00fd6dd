#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tables/group_tables.h"

namespace ico::bench::floors {

// The least work each computation cannot avoid: the table reads and the arithmetic its result
// is made of, in one bare loop, with no set test, no search and no bookkeeping. Every loop
// returns a value folded from what it read, so the reads cannot be dropped.

/// The data file read in one go, its 3600 numbers parsed digit by digit, the 120 x 120 table
/// and the inverses filled, and every item of the built-in data copied once.
struct LoadFloor {
  LoadFloor();  // sizes the buffers once, outside the measured loop
  std::vector<char> file;
  std::array<std::array<tables::Element, tables::kOrderIh>, tables::kOrderIh> mult{};
  std::array<tables::Element, tables::kOrderIh> inverse{};
  std::vector<std::string_view> texts;
  std::vector<tables::Element> numbers;
};
/// Returns a value folded from the tables, so that nothing is optimised away.
int LoadTables(LoadFloor& work, const std::filesystem::path& mtable_path);

/// How many elements of a set each x reads before its test ends: up to and including the first
/// s that fails, or the whole set when none does. x runs from 1 for reads.size() elements; the
/// x after the last were never tried. Found beforehand, like the coset representatives.
struct SetReads {
  std::vector<tables::Element> set;
  std::vector<std::uint8_t> reads;
};

/// The reads of the centre test: every x of the group against the whole group.
SetReads FindCentreReads(const tables::GroupTables& t, int group);
/// x s and s x for every x of the group and each singleton s, then for the centre the s that
/// each x reads.
int Centralizers(const tables::GroupTables& t, int group, const SetReads& centre);

/// The reads of the conjugation test of every subgroup entry; with `until_first_failing_x`
/// the x stop at the first x that does not keep the set, as the normality test does.
std::vector<SetReads> FindConjugationReads(const tables::GroupTables& t, int group,
                                           bool until_first_failing_x);
/// x (s x^-1) for every x tried and every s it reads, of every set.
int Conjugations(const tables::GroupTables& t, const std::vector<SetReads>& all);

/// (g h) g^-1 for every g from 2 on and every h of every subgroup entry.
int Conjugates(const tables::GroupTables& t, int group);

/// The representatives each coset decomposition needs, found beforehand: the first element of
/// every row after H, and the element g of every double coset after H.
struct CosetRepresentatives {
  int entry = 0;
  std::vector<tables::Element> rows;
  std::vector<tables::Element> double_cosets;
};
std::vector<CosetRepresentatives> FindCosetRepresentatives(const tables::GroupTables& t, int group);
/// x h for every row representative x and every h, and h g for every double-coset
/// representative g and every h: the products that fill the rows and find the double cosets.
int Cosets(const tables::GroupTables& t, const std::vector<CosetRepresentatives>& all);

/// The 47 matrix products, 60 negations and 1440 images W = M(e) x V(v), with no vertex search.
float MatricesAndImages();

}  // namespace ico::bench::floors
