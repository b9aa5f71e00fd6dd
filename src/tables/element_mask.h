/*
 * Keeps element e in bit e - 1, so 1 uses bit 0 and 120 uses bit 119. Adding and testing share one
 * range check, so the bitset never sees a bad position. Adding a number twice changes nothing, so
 * the count is of distinct members.
 */
#pragma once

#include <bitset>
#include <span>

#include "tables/element.h"

namespace ico::tables {

/// A set of element numbers 1..120, one bit each; numbers outside 1..120 are never members.
class ElementMask {
 public:
  static ElementMask Of(std::span<const Element> elements) {
    ElementMask mask;
    for (const Element e : elements) mask.Add(e);
    return mask;
  }
  void Add(Element e) {
    if (Exists(e)) bits_.set(static_cast<std::size_t>(e - 1));
  }
  bool Has(Element e) const { return Exists(e) && bits_.test(static_cast<std::size_t>(e - 1)); }
  int Count() const { return static_cast<int>(bits_.count()); }
  friend bool operator==(const ElementMask&, const ElementMask&) = default;

 private:
  static constexpr bool Exists(Element e) { return e >= 1 && e <= kOrderIh; }

  std::bitset<kOrderIh> bits_;
};

}  // namespace ico::tables
