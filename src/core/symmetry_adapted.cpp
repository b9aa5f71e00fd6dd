#include "core/symmetry_adapted.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <stdexcept>

#include "core/irrep_matrices.h"
#include "core/reduction.h"
#include "core/whole_surd.h"

namespace ico::core {
namespace {

// A combination as whole numbers of Q(√5), all of an occurrence times one common factor.
using WholeVector = std::vector<WholeSurd>;

WholeSurd Dot(const WholeVector& x, const WholeVector& y) {
  WholeSurd sum;
  for (std::size_t k = 0; k < x.size(); ++k) {
    if (x[k] != WholeSurd() && y[k] != WholeSurd()) sum = sum + x[k] * y[k];
  }
  return sum;
}

bool IsZero(const WholeVector& x) {
  return std::all_of(x.begin(), x.end(), [](const WholeSurd& c) { return c == WholeSurd(); });
}

// The partners times one factor, the same for all so that the set still transforms as
// before: times the conjugate of the first partner's first coefficient, which makes that
// coefficient whole, then over the greatest common divisor of all the parts, signed so that it
// is positive. The result is the partners over their first coefficient, times the least
// positive whole number that clears every fraction.
void ClearCommonFactor(std::vector<WholeVector>& partners) {
  WholeSurd lead;
  for (const WholeSurd& c : partners.front()) {
    if (lead == WholeSurd()) lead = c;
  }
  std::int64_t divisor = 0;
  for (WholeVector& v : partners) {
    for (WholeSurd& c : v) {
      if (lead.b != 0) c = c * lead.Conjugate();
      divisor = std::gcd(divisor, std::gcd(c.a, c.b));
    }
  }
  const WholeSurd rational_lead = lead.b != 0 ? lead * lead.Conjugate() : lead;
  if (rational_lead.a < 0) divisor = -divisor;
  for (WholeVector& v : partners) {
    for (WholeSurd& c : v) c = {c.a / divisor, c.b / divisor};
  }
}

// The matrices of a rotation form (a representation of I) on the 60 rotations, times the
// common denominator of all their entries, row after row, at element - 1.
std::vector<std::vector<WholeSurd>> WholeRotationMatrices(const IrrepMatrices& form) {
  std::int64_t denominator = 1;
  for (const ExactSquare& m : form.matrices) {
    for (const std::vector<QuadraticNumber>& row : m) {
      for (const QuadraticNumber& x : row) {
        denominator = CheckedLcm(denominator, CheckedLcm(x.a().denominator(), x.b().denominator()));
      }
    }
  }
  std::vector<std::vector<WholeSurd>> whole;
  for (const ExactSquare& m : form.matrices) {
    std::vector<WholeSurd> entries;
    for (const std::vector<QuadraticNumber>& row : m) {
      for (const QuadraticNumber& x : row) {
        entries.push_back({CheckedProduct(x.a().numerator(), denominator / x.a().denominator()),
                           CheckedProduct(x.b().numerator(), denominator / x.b().denominator())});
      }
    }
    whole.push_back(std::move(entries));
  }
  return whole;
}

// The squared lengths of the basis vectors times their common denominator.
std::vector<std::int64_t> WholeNorms(const IrrepMatrices& matrices) {
  std::int64_t denominator = 1;
  for (const QuadraticNumber& n : matrices.norms) {
    if (!n.IsRational()) throw std::logic_error("an irrational squared length");
    denominator = CheckedLcm(denominator, n.a().denominator());
  }
  std::vector<std::int64_t> whole;
  for (const QuadraticNumber& n : matrices.norms) whole.push_back(WholeTimes(n, denominator).a);
  return whole;
}

}  // namespace

std::vector<SymmetryAdaptedPart> SymmetryAdaptedCombinations(const Operations& ops,
                                                             const CharacterTable& table,
                                                             const AtomSetSum& set) {
  if (table.type != PointGroupType::kI && table.type != PointGroupType::kIh)
    throw std::invalid_argument("symmetry-adapted combinations are made under I or Ih");
  const int points = PointCount(set);
  std::vector<tables::Element> elements;
  for (const ConjugacyClass& c : table.classes) {
    for (const tables::Element e : c.elements) elements.push_back(e);
  }
  std::vector<std::vector<int>> images(elements.size());
  for (std::size_t g = 0; g < elements.size(); ++g) {
    for (int p = 1; p <= points; ++p) images[g].push_back(PointImage(ops, set, elements[g], p));
  }
  const Decomposition multiplicities = Reduce(table, PermutationCharacter(ops, table, set));
  std::vector<SymmetryAdaptedPart> parts;
  // Each rotation form's matrices in whole numbers and its whole squared lengths, by name.
  std::map<std::string, std::pair<std::vector<std::vector<WholeSurd>>, std::vector<std::int64_t>>>
      forms;
  for (std::size_t r = 0; r < table.irreps.size(); ++r) {
    const Irrep& irrep = table.irreps[r];
    const auto multiplicity = static_cast<std::size_t>(multiplicities[r]);
    if (multiplicity == 0) continue;
    // The representation of Ih acts by its rotation form on an element's rotation part, times
    // the determinant for the ungerade one; the g and u forms share the form's matrices.
    IrrepLabel form_label = irrep.label;
    form_label.parity = IrrepLabel::Parity::kNone;
    const std::string form_name = MullikenKey(form_label);
    if (!forms.contains(form_name)) {
      const IrrepMatrices form = IrreducibleMatrix(ops, tables::Group::kI, form_name);
      forms[form_name] = {WholeRotationMatrices(form), WholeNorms(form)};
    }
    const auto& [rotation_matrices, norms] = forms[form_name];
    const auto d = static_cast<std::size_t>(irrep.dimension);
    const bool ungerade = irrep.label.parity == IrrepLabel::Parity::kUngerade;
    std::vector<const std::vector<WholeSurd>*> whole;
    std::vector<std::int64_t> signs;
    for (const tables::Element e : elements) {
      const Operation& op = ops.Of(e);
      whole.push_back(&rotation_matrices[static_cast<std::size_t>(op.rotation - 1)]);
      signs.push_back(ungerade ? op.determinant : 1);
    }
    // The occurrences found so far, each its partners, and the squared length of each's first.
    std::vector<std::vector<WholeVector>> occurrences;
    std::vector<WholeSurd> first_lengths;
    std::vector<int> seeds;
    for (int p = 1; p <= points && occurrences.size() < multiplicity; ++p) {
      for (std::size_t k = 0; k < d && occurrences.size() < multiplicity; ++k) {
        // Times the common denominators of the matrices and of the norms, which the common
        // factor cleared below takes off again.
        std::vector<WholeVector> partners(d, WholeVector(static_cast<std::size_t>(points)));
        for (std::size_t g = 0; g < elements.size(); ++g) {
          const auto image =
              static_cast<std::size_t>(images[g][static_cast<std::size_t>(p - 1)] - 1);
          for (std::size_t i = 0; i < d; ++i) {
            const WholeSurd& entry = (*whole[g])[i * d + k];
            partners[i][image] =
                partners[i][image] + WholeSurd{signs[g] * entry.a, signs[g] * entry.b};
          }
        }
        for (std::size_t i = 0; i < d; ++i) {
          for (WholeSurd& c : partners[i]) c = c * WholeSurd{norms[i], 0};
        }
        // Less the overlap with each occurrence before: by Schur's lemma one factor, read on
        // the first partners, takes it off every partner at once. Both sides are scaled so as
        // to stay whole: L ψ - ⟨ψ₁, a₁⟩ a with L = ⟨a₁, a₁⟩.
        for (std::size_t o = 0; o < occurrences.size(); ++o) {
          const WholeSurd overlap = Dot(partners[0], occurrences[o][0]);
          if (overlap == WholeSurd()) continue;
          for (std::size_t i = 0; i < d; ++i) {
            for (std::size_t q = 0; q < partners[i].size(); ++q) {
              partners[i][q] = first_lengths[o] * partners[i][q] - overlap * occurrences[o][i][q];
            }
          }
        }
        if (IsZero(partners[0])) continue;
        ClearCommonFactor(partners);
        first_lengths.push_back(Dot(partners[0], partners[0]));
        occurrences.push_back(std::move(partners));
        seeds.push_back(p);
      }
    }
    if (occurrences.size() != multiplicity)
      throw std::logic_error("too few independent occurrences");
    SymmetryAdaptedPart part{.irrep = irrep.name,
                             .dimension = irrep.dimension,
                             .multiplicity = static_cast<int>(multiplicity)};
    for (std::size_t o = 0; o < occurrences.size(); ++o) {
      for (const WholeVector& partner : occurrences[o]) {
        Combination combination{.from = seeds[o], .squared_norm = Dot(partner, partner).Exact()};
        for (const WholeSurd& c : partner) combination.coefficients.push_back(c.Exact());
        part.combinations.push_back(std::move(combination));
      }
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace ico::core
