#pragma once

#include <string>

#include "core/conjugacy_classes.h"

namespace ico::support {

// A class's label in the compact ASCII the tests write expected tables in, every part of the
// label shown: "12C5^2", "sigma_v'(yz)", "C2(z)", "15sigma", "3sigma_h".
inline std::string ClassKey(const core::ConjugacyClass& cls) {
  using Label = core::ClassLabel;
  const Label& label = cls.label;
  std::string key = cls.size > 1 ? std::to_string(cls.size) : "";
  switch (label.kind) {
    case Label::Kind::kIdentity: key += "E"; break;
    case Label::Kind::kInversion: key += "i"; break;
    case Label::Kind::kRotation: key += "C" + std::to_string(label.n); break;
    case Label::Kind::kRotoreflection: key += "S" + std::to_string(label.n); break;
    case Label::Kind::kReflection: key += "sigma"; break;
  }
  if (label.power > 1) key += "^" + std::to_string(label.power);
  constexpr const char* kPlanes[] = {"", "_h", "_v", "_d"};
  key += kPlanes[static_cast<int>(label.plane)];
  key += std::string(static_cast<std::size_t>(label.primes), '\'');
  constexpr const char* kDirections[] = {"", "(x)", "(y)", "(z)", "(xy)", "(xz)", "(yz)"};
  return key + kDirections[static_cast<int>(label.direction)];
}

}  // namespace ico::support
