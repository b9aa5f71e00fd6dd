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
    const std::string_view token = international.substr(start, close + 1 - start);
    start = close + 1;
    for (const Element e : elements) {
      const Operation& op = ops.Of(e);
      const bool two_fold = op.kind == OperationKind::kRotation && op.n == 2;
      if ((two_fold || op.kind == OperationKind::kReflection) &&
          ops.tables().Symbol(tables::Notation::kInternational, e) == token) {
        named.push_back(op.rotation);
      }
    }
  }
  std::vector<Element> twofold;
  for (const Element e : elements) {
    const Element r = ops.Of(e).rotation;
    if (ops.Of(r).order == 2 && std::find(twofold.begin(), twofold.end(), r) == twofold.end()) {
      twofold.push_back(r);
    }
  }
  std::sort(twofold.begin(), twofold.end());
  // Without three named directions the axes go by element number.
  if (named.size() != 3) named = twofold;
  Axes axes;
  if (named.size() == 3) axes = {.x = named[0], .y = named[1], .z = named[2]};
  return axes;
}

struct CoreIrrep {
  std::string name;
  Values values;
};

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
    case Core::kC1: return {{"A", one}};
    case Core::kC2:
      return {{"A", one}, {"B", make([](Element r) { return QuadraticNumber(r == 1 ? 1 : -1); })}};
    case Core::kC3: return {{"A", one}, {"E", minus(trace, one)}};
    case Core::kC5: {
      const Values e1 = minus(trace, one);
      return {{"A", one}, {"E1", e1}, {"E2", minus(symmetric_square(e1), one)}};
    }
    case Core::kD2:
      return {{"A", one},
              {"B1", symmetric_under(axes.z)},
              {"B2", symmetric_under(axes.y)},
              {"B3", symmetric_under(axes.x)}};
    case Core::kD3: return {{"A1", one}, {"A2", a2}, {"E", minus(trace, a2)}};
    case Core::kD5: {
      const Values e1 = minus(trace, a2);
      return {{"A1", one}, {"A2", a2}, {"E1", e1}, {"E2", minus(symmetric_square(e1), one)}};
    }
    case Core::kT:
      return {{"A", one}, {"E", minus(minus(symmetric_square(trace), one), trace)}, {"T", trace}};
    case Core::kI: {
      const Values t2 = make([&](Element r) { return trace[r].Conjugate(); });
      const Values h = minus(symmetric_square(trace), one);
      const Values g = minus(make([&](Element r) { return trace[r] * t2[r]; }), h);
      return {{"A", one}, {"T1", trace}, {"T2", t2}, {"G", g}, {"H", h}};
    }
  }
  return {};
}

// The labels of a group of rotation parts under the names of its improper twin.
std::string Relabelled(PointGroupType type, const std::string& name) {
  if (type == T::kCs) return name == "A" ? "A'" : "A''";
  if (type == T::kC2v) {
    if (name == "A") return "A1";
    if (name == "B1") return "A2";
    if (name == "B2") return "B1";
    return "B2";
  }
  return name;
}

std::string AxesText(PointGroupType type) {
  // Powers are named as the program writes them; a group with the inversion also meets its
  // products with the rotations, named as the rotoreflections they are.
  const auto powers = [type](const char* inverted) {
    return std::string(" Cn^k is the element the program writes Cn(k), the k-th power of Cn") +
           (HasInversion(type) ? std::string(", and the inversion times it is named as the"
                                             " rotoreflection it is (") +
                                     inverted + ")."
                               : std::string("."));
  };
  const std::string pairs = " Complex-conjugate pairs are joined into the real E representations.";
  switch (type) {
    case T::kC1: return "One element: no axis.";
    case T::kCi: return "The inversion centre is the only symmetry element besides E.";
    case T::kCs: return "sigma_h is the entry's mirror plane.";
    case T::kC2: return "z is the entry's two-fold axis.";
    case T::kC3: return "z is the entry's principal axis; E holds x and y." + powers("") + pairs;
    case T::kS6:
      return "z is the entry's principal axis; Eu holds x and y." + powers("i C3 = S6^5") + pairs;
    case T::kC5: return "z is the entry's principal axis; E1 holds x and y." + powers("") + pairs;
    case T::kS10:
      return "z is the entry's principal axis; E1u holds x and y." + powers("i C5 = S10^7") + pairs;
    case T::kC2h: return "z is the two-fold axis and sigma_h the mirror perpendicular to it.";
    case T::kD2:
      return "x, y, z are the two-fold axes in the order the international symbol names them;"
             " B1, B2, B3 are symmetric under C2(z), C2(y), C2(x).";
    case T::kC2v:
      return "z is the two-fold axis; x and y are the normals of the first and the second mirror"
             " the international symbol names, so sigma_v(xz) is the second mirror named and"
             " sigma_v'(yz) the first; B1 is symmetric under sigma_v(xz).";
    case T::kD2h:
      return "x, y, z are the normals of the mirrors in the order the international symbol"
             " names them and the axes of C2(x), C2(y), C2(z); sigma(yz) is the mirror normal"
             " to x.";
    case T::kD3:
    case T::kD5:
      return "z is the principal axis named in the entry's symbol and the two-fold axes C2 are"
             " perpendicular to it; A2 is antisymmetric under them.";
    case T::kC3v:
    case T::kC5v:
      return "z is the principal axis named in the entry's symbol and the mirrors sigma_v"
             " contain it; A2 is antisymmetric under them.";
    case T::kD3d:
    case T::kD5d:
      return "z is the principal axis named in the entry's symbol; the two-fold axes are"
             " perpendicular to it and the mirrors sigma_d contain it, bisecting the angles"
             " between them; the inversion times C5 lies in S10^3, times C5^2 in S10, times C3"
             " in S6.";
    case T::kT:
    case T::kTh:
      return std::string(
                 "x, y, z are the three two-fold axes; 4C3 is the class of the entry's"
                 " lowest-numbered three-fold rotation and 4C3^2 that of its square") +
             (HasInversion(type) ? "; the inversion times C3 is S6^5." : ".") + pairs;
    case T::kI:
      return "The program's own axes, those of the matrices of the vector representation:"
             " C5 turns by 72 degrees (trace (1+sqrt5)/2), C5^2 by 144 degrees.";
    case T::kIh:
      return "The program's own axes, those of the matrices of the vector representation:"
             " C5 turns by 72 degrees (trace (1+sqrt5)/2), C5^2 by 144 degrees; the inversion"
             " times C5 lies in S10^3 and times C5^2 in S10.";
  }
  return {};
}

// What names a class and puts it into the chemists' order.
struct ClassInfo {
  std::vector<Element> elements;
  std::string name;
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

    std::string base;
    int power = 1;
    std::string qualifier;
    switch (op.kind) {
      case OperationKind::kIdentity: base = "E"; break;
      case OperationKind::kInversion: base = "i"; break;
      case OperationKind::kRotation:
        base = "C" + std::to_string(op.n);
        power = rotation_k;
        if ((type == T::kD2 || type == T::kD2h) && op.n == 2)
          qualifier = axis == 0 ? "(z)" : (axis == 1 ? "(y)" : "(x)");
        break;
      case OperationKind::kRotoreflection:
        base = "S" + std::to_string(op.n);
        // The inversion times a rotation by 2πj/m turns by π + 2πj/m: i C3 = S6^5, i C5 = S10^7.
        power = core == Core::kT ? (rotation_k == 1 ? 5 : 1) : ClassPower(ops, members);
        break;
      case OperationKind::kReflection:
        base = "sigma";
        switch (type) {
          case T::kCs:
          case T::kC2h:
          case T::kTh: qualifier = "_h"; break;
          case T::kC3v:
          case T::kC5v: qualifier = "_v"; break;
          case T::kD3d:
          case T::kD5d: qualifier = "_d"; break;
          case T::kC2v: qualifier = axis == 1 ? "_v(xz)" : "_v'(yz)"; break;
          case T::kD2h: qualifier = axis == 0 ? "(xy)" : (axis == 1 ? "(xz)" : "(yz)"); break;
          default: break;
        }
        break;
    }
    ClassInfo info;
    info.elements = members;
    const int size = static_cast<int>(members.size());
    info.name = (size > 1 ? std::to_string(size) : "") + base +
                (power > 1 ? "^" + std::to_string(power) : "") + qualifier;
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
    if (std::binary_search(members.begin(), members.end(), static_cast<Element>(e))) {
      return static_cast<int>(c);
    }
  }
  return -1;
}

int CharacterTable::IrrepIndex(std::string_view name) const {
  for (std::size_t i = 0; i < irreps.size(); ++i) {
    if (irreps[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

CharacterTable BuildCharacterTable(const Operations& ops, std::span<const Element> elements,
                                   std::string_view international) {
  CharacterTable table;
  table.type = TypeOf(elements);
  table.order = static_cast<int>(elements.size());
  table.axes = AxesText(table.type);
  const Axes axes = AxesOf(ops, elements, international);

  for (ClassInfo& info : NamedClasses(ops, table.type, elements, axes)) {
    const int size = static_cast<int>(info.elements.size());
    table.classes.push_back({.name = std::move(info.name),
                             .size = size,
                             .order = ops.Of(info.elements.front()).order,
                             .elements = std::move(info.elements)});
  }

  std::vector<Element> rotations;
  for (const Element e : elements) rotations.push_back(ops.Of(e).rotation);
  std::sort(rotations.begin(), rotations.end());
  rotations.erase(std::unique(rotations.begin(), rotations.end()), rotations.end());
  const std::vector<CoreIrrep> core = CoreIrreps(ops, CoreOf(table.type), rotations, axes);

  const auto add = [&](const std::string& name, const Values& values, bool odd) {
    Irrep irrep{.name = name};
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
    for (const CoreIrrep& x : core) add(x.name + "g", x.values, false);
    for (const CoreIrrep& x : core) add(x.name + "u", x.values, true);
  } else {
    for (const CoreIrrep& x : core) add(Relabelled(table.type, x.name), x.values, false);
  }
  return table;
}

CharacterTable GroupCharacterTable(const Operations& ops, tables::Group group) {
  const tables::GroupTables& tables = ops.tables();
  std::vector<Element> elements;
  for (int k = 1; k <= tables.GroupOrder(group); ++k) {
    elements.push_back(tables.GroupElement(group, k));
  }
  return BuildCharacterTable(ops, elements,
                             tables.GroupName(group, tables::Notation::kInternational));
}

CharacterTable SubgroupCharacterTable(const Operations& ops, int entry) {
  const tables::GroupTables& tables = ops.tables();
  return BuildCharacterTable(ops, tables.SubgroupElements(entry),
                             tables.SubgroupName(tables::Notation::kInternational, entry));
}

}  // namespace ico::core
