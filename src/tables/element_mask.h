#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "tables/element.h"

namespace ico::tables {

/// A set of element numbers 1..120 as one bit each: element e is bit e - 1. Two words hold
/// every element, so building, testing and comparing a set costs a few instructions.
struct ElementMask {
  std::uint64_t low = 0;   // elements 1..64
  std::uint64_t high = 0;  // elements 65..120

  static ElementMask Of(std::span<const Element> elements) {
    ElementMask mask;
    for (const Element e : elements) mask.Add(e);
    return mask;
  }
  // Both words are written every time, so adding an element never branches on its number.
  void Add(Element e) {
    const auto bit = static_cast<unsigned>(e - 1);
    const std::uint64_t one = std::uint64_t{1} << (bit & 63u);
    low |= bit < 64 ? one : 0;
    high |= bit < 64 ? 0 : one;
  }
  bool Has(Element e) const {
    const auto bit = static_cast<unsigned>(e - 1);
    return (((bit < 64 ? low : high) >> (bit & 63u)) & 1u) != 0;
  }
  friend bool operator==(const ElementMask&, const ElementMask&) = default;
};

}  // namespace ico::tables
