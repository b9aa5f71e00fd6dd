#include "core/character_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>

namespace ico::core {
namespace {

using tables::Element;
using T = PointGroupType;

// A class function on elements, indexed by element number.
using Values = std::array<QuadraticNumber, tables::kOrderIh + 1>;

// The group of proper rotations that a type's representations come from: the type itself when
// it is a rotation group, its rotations when it holds the inversion (the type is that group
// times Ci), and the isomorphic group of rotation parts otherwise (Cs ≅ C2, C2v ≅ D2, C3v ≅ D3,
// C5v ≅ D5, by an improper element e going to the inversion times e).
enum class Core : std::uint8_t { kC1, kC2, kC3, kC5, kD2, kD3, kD5, kT, kI };

// Types with the inversion map to a group of half their order, the others to one of equal order:
// D5d (20 elements) and C5v (10) both give D5 (10). CoreIrreps and NamedClasses both depend on
// this choice.
Core CoreOf(PointGroupType type) {
  switch (type) {
    case T::kC1:
    case T::kCi: return Core::kC1;
    case T::kC2:
    case T::kCs:
    case T::kC2h: return Core::kC2;
    case T::kC3:
    case T::kS6: return Core::kC3;
    case T::kC5:
    case T::kS10: return Core::kC5;
    case T::kD2:
    case T::kC2v:
    case T::kD2h: return Core::kD2;
    case T::kD3:
    case T::kC3v:
    case T::kD3d: return Core::kD3;
    case T::kD5:
    case T::kC5v:
    case T::kD5d: return Core::kD5;
    case T::kT:
    case T::kTh: return Core::kT;
    case T::kI:
    case T::kIh: return Core::kI;
  }
  return Core::kC1;
}

// The two-fold rotations along x, y and z, where the labels of D2 and its relatives need them.
struct Axes {
  Element x = 0;
  Element y = 0;
  Element z = 0;
  // 0 for z, 1 for y, 2 for x: the order of the chemists' columns C2(z), C2(y), C2(x).
  int Index(Element rotation) const { return rotation == z ? 0 : (rotation == y ? 1 : 2); }
};

// The two-fold axes in the order the international symbol names them, a mirror by its normal:
// "2(4 5)2(3 8)2(1 2)", "M(3 8)M(1 2)2(4 5)", "M(4 5)M(3 8)M(1 2)" each name x, y and z.
Axes AxesOf(const Operations& ops, std::span<const Element> elements,
            std::string_view international) {
  std::vector<Element> named;
  std::size_t start = 0;
  for (std::size_t close = international.find(')'); close != std::string_view::npos;
       close = international.find(')', start)) {
    // Each piece up to a closing bracket is compared with the symbols of the elements, so the
    // order of the pieces becomes the order x, y, z.
    const std::string_view token = international.substr(start, close + 1 - start);
    start = close + 1;
    for (const Element e : elements) {
      const Operation& op = ops.Of(e);
      const bool two_fold = op.kind == OperationKind::kRotation && op.n == 2;
      if ((two_fold || op.kind == OperationKind::kReflection) &&
          ops.tables().Symbol(tables::Notation::kInternational, e) == token) {
        // For a mirror this is the two-fold rotation about its normal, so mirrors and rotations
        // name directions in the same way.
        named.push_back(op.rotation);
      }
    }
  }
  std::vector<Element> twofold;
  for (const Element e : elements) {
    const Element r = ops.Of(e).rotation;
    // In a group with the inversion each rotation part turns up twice, hence the search before
    // adding: D2h has eight elements but three two-fold rotations.
    if (ops.Of(r).order == 2 && std::find(twofold.begin(), twofold.end(), r) == twofold.end()) {
      twofold.push_back(r);
    }
  }
  std::sort(twofold.begin(), twofold.end());
  // Without three named directions the axes go by element number.
  if (named.size() != 3) named = twofold;
  // The axes stay 0 when there are not exactly three directions, as in C5, which has no two-fold
  // rotation. Only D2 and its relatives use them.
  Axes axes;
  if (named.size() == 3) axes = {.x = named[0], .y = named[1], .z = named[2]};
  return axes;
}

struct CoreIrrep {
  IrrepLabel label;
  Values values;
};

IrrepLabel Mulliken(char letter, int index = 0) { return {.letter = letter, .index = index}; }

std::vector<CoreIrrep> CoreIrreps(const Operations& ops, Core core,
                                  const std::vector<Element>& rotations, const Axes& axes) {
  const auto make = [&](auto&& value) {
    Values v{};
    for (const Element r : rotations) v[r] = value(r);
    return v;
  };
  const Values one = make([](Element) { return QuadraticNumber(1); });
  const Values trace = make([&](Element r) { return ops.Of(r).trace; });
  const auto minus = [&](const Values& x, const Values& y) {
    return make([&](Element r) { return x[r] - y[r]; });
  };
  // The symmetric square: (χ(g)² + χ(g²)) / 2.
  const auto symmetric_square = [&](const Values& x) {
    return make([&](Element r) {
      const QuadraticNumber square = x[ops.tables().Product(r, r)];
      return (x[r] * x[r] + square) * QuadraticNumber(Rational(1, 2));
    });
  };
  // Antisymmetric under the two-fold rotations perpendicular to the principal axis.
  const Values a2 = make([&](Element r) { return QuadraticNumber(ops.Of(r).order == 2 ? -1 : 1); });
  const auto symmetric_under = [&](Element axis) {
    return make([&, axis](Element r) { return QuadraticNumber(r == 1 || r == axis ? 1 : -1); });
  };

  switch (core) {
    case Core::kC1: return {{Mulliken('A'), one}};
    case Core::kC2:
      return {{Mulliken('A'), one},
              {Mulliken('B'), make([](Element r) { return QuadraticNumber(r == 1 ? 1 : -1); })}};
    case Core::kC3: return {{Mulliken('A'), one}, {Mulliken('E'), minus(trace, one)}};
    case Core::kC5: {
      const Values e1 = minus(trace, one);
      return {{Mulliken('A'), one},
              {Mulliken('E', 1), e1},
              {Mulliken('E', 2), minus(symmetric_square(e1), one)}};
    }
    case Core::kD2:
      return {{Mulliken('A'), one},
              {Mulliken('B', 1), symmetric_under(axes.z)},
              {Mulliken('B', 2), symmetric_under(axes.y)},
              {Mulliken('B', 3), symmetric_under(axes.x)}};
    case Core::kD3:
      return {{Mulliken('A', 1), one}, {Mulliken('A', 2), a2}, {Mulliken('E'), minus(trace, a2)}};
    case Core::kD5: {
      const Values e1 = minus(trace, a2);
      return {{Mulliken('A', 1), one},
              {Mulliken('A', 2), a2},
              {Mulliken('E', 1), e1},
              {Mulliken('E', 2), minus(symmetric_square(e1), one)}};
    }
    case Core::kT:
      return {{Mulliken('A'), one},
              {Mulliken('E'), minus(minus(symmetric_square(trace), one), trace)},
              {Mulliken('T'), trace}};
    case Core::kI: {
      const Values t2 = make([&](Element r) { return trace[r].Conjugate(); });
      const Values h = minus(symmetric_square(trace), one);
      const Values g = minus(make([&](Element r) { return trace[r] * t2[r]; }), h);
      return {{Mulliken('A'), one},
              {Mulliken('T', 1), trace},
              {Mulliken('T', 2), t2},
              {Mulliken('G'), g},
              {Mulliken('H'), h}};
    }
  }
  return {};
}

// The labels of a group of rotation parts under the names of its improper twin: Cs ≅ C2 has
// A′ and A″, C2v ≅ D2 has A1, A2, B1, B2 for A, B1, B2, B3.
IrrepLabel Relabelled(PointGroupType type, const IrrepLabel& label) {
  if (type == T::kCs) return {.letter = 'A', .primes = label.letter == 'A' ? 1 : 2};
  if (type == T::kC2v) {
    if (label.letter == 'A') return Mulliken('A', 1);
    if (label.index == 1) return Mulliken('A', 2);
    return Mulliken('B', label.index - 1);
  }
  return label;
}

// What names a class and puts it into the chemists' order.
struct ClassInfo {
  std::vector<Element> elements;
  ClassLabel label;
  // Compared field by field, smaller first. The leading 0 or 1 puts proper classes before improper
  // ones, and the fold of the axis is entered negated so that C5 comes before C3.
  std::tuple<int, int, int, int, int, int> key;
};

// The power of a class of Cn^k or Sn^k: the members' own when they share it, else the smaller
// of k and n - k (a class holding an element and its inverse, such as 12C5 of C5 and C5^4).
int ClassPower(const Operations& ops, const std::vector<Element>& members) {
  const int k = ops.Of(members.front()).k;
  const int n = ops.Of(members.front()).n;
  bool shared = true;
  int smallest = n;
  for (const Element e : members) {
    shared = shared && ops.Of(e).k == k;
    // For a class of C5^2 and C5^3 the powers differ, and the smallest of 2, 3, 3 and 2 gives
    // C5^2.
    smallest = std::min({smallest, ops.Of(e).k, n - ops.Of(e).k});
  }
  return shared ? k : smallest;
}

std::vector<ClassInfo> NamedClasses(const Operations& ops, PointGroupType type,
                                    std::span<const Element> elements, const Axes& axes) {
  const tables::GroupTables& tables = ops.tables();
  const Core core = CoreOf(type);
  const bool d2 = core == Core::kD2;
  // In T the three-fold rotations form two classes of four; the first holds the entry's
  // lowest-numbered one.
  Element first_threefold = 0;
  for (const Element e : elements) {
    if (ops.Of(e).determinant > 0 && ops.Of(e).order == 3 &&
        (first_threefold == 0 || e < first_threefold)) {
      first_threefold = e;
    }
  }
  std::vector<std::vector<Element>> partition = ConjugacyPartition(tables, elements);
  const auto class_holding = [&](Element e) -> const std::vector<Element>& {
    for (const auto& cls : partition) {
      if (std::find(cls.begin(), cls.end(), e) != cls.end()) return cls;
    }
    return partition.front();
  };
  // The power of a proper class, and of the rotation parts of an improper one.
  const auto rotation_power = [&](const std::vector<Element>& rotations) {
    const Operation& op = ops.Of(rotations.front());
    if (op.kind != OperationKind::kRotation) return 1;
    if (core == Core::kT && op.n == 3) {
      const auto& first = class_holding(first_threefold);
      return std::find(first.begin(), first.end(), rotations.front()) != first.end() ? 1 : 2;
    }
    return ClassPower(ops, rotations);
  };

  std::vector<ClassInfo> classes;
  for (const auto& members : partition) {
    const Operation& op = ops.Of(members.front());
    std::vector<Element> rotations;
    for (const Element e : members) rotations.push_back(ops.Of(e).rotation);
    std::sort(rotations.begin(), rotations.end());
    const Operation& rot = ops.Of(rotations.front());
    const int axis = d2 && rot.order == 2 ? axes.Index(rot.rotation) : 0;
    const int rotation_k = rotation_power(rotations);

    using Label = ClassLabel;
    Label label;
    switch (op.kind) {
      case OperationKind::kIdentity: label.kind = Label::Kind::kIdentity; break;
      case OperationKind::kInversion: label.kind = Label::Kind::kInversion; break;
      case OperationKind::kRotation:
        label = {.kind = Label::Kind::kRotation, .n = op.n, .power = rotation_k};
        if ((type == T::kD2 || type == T::kD2h) && op.n == 2) {
          label.direction = axis == 0   ? Label::Direction::kZ
                            : axis == 1 ? Label::Direction::kY
                                        : Label::Direction::kX;
        }
        break;
      case OperationKind::kRotoreflection:
        // The inversion times a rotation by 2πj/m turns by π + 2πj/m: i C3 = S6^5, i C5 = S10^7.
        label = {.kind = Label::Kind::kRotoreflection,
                 .n = op.n,
                 .power = core == Core::kT ? (rotation_k == 1 ? 5 : 1) : ClassPower(ops, members)};
        break;
      case OperationKind::kReflection:
        label.kind = Label::Kind::kReflection;
        switch (type) {
          case T::kCs:
          case T::kC2h:
          case T::kTh: label.plane = Label::Plane::kHorizontal; break;
          case T::kC3v:
          case T::kC5v: label.plane = Label::Plane::kVertical; break;
          case T::kD3d:
          case T::kD5d: label.plane = Label::Plane::kDihedral; break;
          case T::kC2v:
            // σv(xz) is the second mirror the symbol names, σv′(yz) the first.
            label.plane = Label::Plane::kVertical;
            label.primes = axis == 1 ? 0 : 1;
            label.direction = axis == 1 ? Label::Direction::kXZ : Label::Direction::kYZ;
            break;
          case T::kD2h:
            label.direction = axis == 0   ? Label::Direction::kXY
                              : axis == 1 ? Label::Direction::kXZ
                                          : Label::Direction::kYZ;
            break;
          default: break;
        }
        break;
    }
    const int power = label.power;
    ClassInfo info{.elements = members, .label = label};
    if (op.determinant > 0) {
      info.key = {0, op.order == 1 ? 0 : 1, -op.n, power, axis, 0};
    } else if (type == T::kIh || type == T::kTh) {
      // These two tables list the rotoreflections by their own names: i, S10, S10^3, S6, σ.
      const bool inversion = op.kind == OperationKind::kInversion;
      const bool reflection = op.kind == OperationKind::kReflection;
      info.key = {1, inversion ? 0 : 1, reflection ? 1 : 0, -op.n, power, 0};
    } else {
      // The others list i times each rotation class in the order of the rotations.
      info.key = {1, rot.order == 1 ? 0 : 1, -rot.n, rotation_k, axis, 0};
    }
    classes.push_back(std::move(info));
  }
  std::sort(classes.begin(), classes.end(),
            [](const ClassInfo& a, const ClassInfo& b) { return a.key < b.key; });
  return classes;
}

}  // namespace

int CharacterTable::ClassOf(int e) const {
  for (std::size_t c = 0; c < classes.size(); ++c) {
    const auto& members = classes[c].elements;
    // The binary search needs the elements of each class in ascending order. An element outside
    // the group gives -1.
    if (std::binary_search(members.begin(), members.end(), static_cast<Element>(e))) {
      return static_cast<int>(c);
    }
  }
  return -1;
}

std::string MullikenKey(const IrrepLabel& label) {
  std::string key(1, label.letter);
  if (label.index > 0) key += std::to_string(label.index);
  if (label.parity != IrrepLabel::Parity::kNone)
    key += label.parity == IrrepLabel::Parity::kGerade ? "g" : "u";
  return key + std::string(static_cast<std::size_t>(label.primes), '\'');
}

int CharacterTable::IrrepIndex(std::string_view key) const {
  for (std::size_t i = 0; i < irreps.size(); ++i) {
    if (irreps[i].name == key) return static_cast<int>(i);
  }
  return -1;
}

CharacterTable BuildCharacterTable(const Operations& ops, std::span<const Element> elements,
                                   std::string_view international) {
  CharacterTable table;
  table.type = TypeOf(elements);
  table.order = static_cast<int>(elements.size());
  const Axes axes = AxesOf(ops, elements, international);
  const Core core_type = CoreOf(table.type);
  if (core_type == Core::kD2 || core_type == Core::kT) table.named_axes = {axes.x, axes.y, axes.z};

  for (ClassInfo& info : NamedClasses(ops, table.type, elements, axes)) {
    const int size = static_cast<int>(info.elements.size());
    table.classes.push_back({.label = info.label,
                             .size = size,
                             .order = ops.Of(info.elements.front()).order,
                             .elements = std::move(info.elements)});
  }

  std::vector<Element> rotations;
  for (const Element e : elements) rotations.push_back(ops.Of(e).rotation);
  std::sort(rotations.begin(), rotations.end());
  rotations.erase(std::unique(rotations.begin(), rotations.end()), rotations.end());
  const std::vector<CoreIrrep> core = CoreIrreps(ops, core_type, rotations, axes);

  const auto add = [&](const IrrepLabel& label, const Values& values, bool odd) {
    Irrep irrep{.label = label, .name = MullikenKey(label)};
    irrep.values = table.OnClasses([&](Element e) {
      const QuadraticNumber value = values[ops.Of(e).rotation];
      return odd ? QuadraticNumber(ops.Of(e).determinant) * value : value;
    });
    const QuadraticNumber dimension = irrep.values.front();
    if (!dimension.IsInteger()) throw std::logic_error("a representation of no whole dimension");
    irrep.dimension = static_cast<int>(dimension.a().numerator());
    table.irreps.push_back(std::move(irrep));
  };
  if (HasInversion(table.type)) {
    for (const auto parity : {IrrepLabel::Parity::kGerade, IrrepLabel::Parity::kUngerade}) {
      const bool odd = parity == IrrepLabel::Parity::kUngerade;
      for (const CoreIrrep& x : core) {
        IrrepLabel label = x.label;
        label.parity = parity;
        add(label, x.values, odd);
      }
    }
  } else {
    for (const CoreIrrep& x : core) add(Relabelled(table.type, x.label), x.values, false);
  }
  return table;
}

CharacterTable GroupCharacterTable(const Operations& ops, tables::Group group) {
  const tables::GroupTables& tables = ops.tables();
  std::vector<Element> elements;
  for (int k = 1; k <= tables.GroupOrder(group); ++k) {
    // The position k within the group is translated to an element number, which is what the tables
    // and operations are indexed by.
    elements.push_back(tables.GroupElement(group, k));
  }
  return BuildCharacterTable(ops, elements,
                             tables.GroupName(group, tables::Notation::kInternational));
}

// Works as for a whole group, with the elements and international symbol of the subgroup entry;
// the symbol decides the axes, so both must come from the same entry.
CharacterTable SubgroupCharacterTable(const Operations& ops, int entry) {
  const tables::GroupTables& tables = ops.tables();
  return BuildCharacterTable(ops, tables.SubgroupElements(entry),
                             tables.SubgroupName(tables::Notation::kInternational, entry));
}

}  // namespace ico::core
