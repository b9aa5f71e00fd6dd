#include "tables_cli/reports.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/atom_sets.h"
#include "core/character_table.h"
#include "core/correlation.h"
#include "core/irrep_matrices.h"
#include "core/reduction.h"
#include "core/spherical_harmonics.h"
#include "core/subgroup_lattice.h"
#include "core/symmetry_adapted.h"
#include "core/vibrations.h"
#include "tables_cli/document.h"
#include "tables_cli/lattice_dot.h"
#include "tables_cli/lattice_svg.h"
#include "tables_cli/names.h"
#include "text/escaped.h"
#include "text/json.h"

namespace ico::tables_cli {
namespace {

using core::Character;
using core::CharacterTable;
using core::Decomposition;
using core::QuadraticNumber;
using tables::Group;
using tables::Notation;

constexpr int kLargestDegree = 100;

std::string Quoted(const std::string& text) { return "'" + text::EscapedEcho(text) + "'"; }

// Everything a report reads.
struct Context {
  const core::Operations& ops;
  const Request& request;
  CharacterTable table;
  Document document;
  text::JsonWriter json;
  std::string drawing;  // what --format dot or svg prints

  const tables::GroupTables& tables() const { return ops.tables(); }
  std::string GroupName() const {
    return std::string(
        tables().GroupName(request.group, request.notation.value_or(Notation::kSchoenflies)));
  }
};

// ----- cells and JSON values

Cell ValueCell(const Context& c, const QuadraticNumber& x) {
  std::string text = core::ExactText(x);
  std::string latex = core::LatexText(x);
  if (c.request.decimal && !x.IsRational()) {
    text += " (" + core::DecimalText(x, 3) + ")";
    latex += "\\ (" + core::DecimalText(x, 3) + ")";
  }
  return MathCell(text, latex);
}

Cell NameCell(const std::string& name) { return MathCell(TextName(name), LatexName(name)); }

void JsonValue(text::JsonWriter& json, const QuadraticNumber& x) {
  json.BeginObject().Key("a").String(x.a().Text()).Key("b").String(x.b().Text());
  json.Key("text").String(core::ExactText(x)).EndObject();
}

void JsonCharacter(text::JsonWriter& json, const Character& character) {
  json.BeginArray();
  for (const QuadraticNumber& x : character) JsonValue(json, x);
  json.EndArray();
}

void JsonDecomposition(text::JsonWriter& json, const CharacterTable& table,
                       const Decomposition& d) {
  json.BeginObject();
  for (const auto& [name, n] : core::NonZero(table, d)) json.Key(TextName(name)).Number(n);
  json.EndObject();
}

std::string ElementText(const Context& c, int e) {
  if (c.request.notation) return std::string(c.tables().Symbol(*c.request.notation, e));
  return std::to_string(e);
}

std::string ElementList(const Context& c, const std::vector<tables::Element>& elements) {
  std::string text;
  for (const tables::Element e : elements) {
    text += (text.empty() ? "" : (c.request.notation ? ", " : " ")) + ElementText(c, e);
  }
  return text;
}

void JsonClasses(text::JsonWriter& json, const std::vector<core::ConjugacyClass>& classes) {
  json.BeginArray();
  for (const core::ConjugacyClass& cls : classes) {
    json.BeginObject().Key("name").String(TextName(cls.name)).Key("size").Number(cls.size);
    json.Key("order").Number(cls.order).Key("elements").BeginArray();
    for (const tables::Element e : cls.elements) json.Number(e);
    json.EndArray().EndObject();
  }
  json.EndArray();
}

// The members "classes" and "irreps" of a character table, in an open object.
void JsonTableMembers(text::JsonWriter& json, const CharacterTable& table) {
  json.Key("classes");
  JsonClasses(json, table.classes);
  json.Key("irreps").BeginArray();
  for (const core::Irrep& irrep : table.irreps) {
    json.BeginObject()
        .Key("name")
        .String(TextName(irrep.name))
        .Key("dimension")
        .Number(irrep.dimension);
    json.Key("values");
    JsonCharacter(json, irrep.values);
    json.EndObject();
  }
  json.EndArray();
}

void JsonTable(text::JsonWriter& json, const CharacterTable& table) {
  json.BeginObject();
  JsonTableMembers(json, table);
  json.EndObject();
}

// "Ag + T1u + 2Hg", or "0" for nothing.
std::string DecompositionText(const CharacterTable& table, const Decomposition& d, bool latex) {
  std::string text;
  for (const auto& [name, n] : core::NonZero(table, d)) {
    text += (text.empty() ? "" : " + ") + (n > 1 ? std::to_string(n) : "") +
            (latex ? LatexName(name) : TextName(name));
  }
  return text.empty() ? "0" : text;
}

Cell DecompositionCell(const CharacterTable& table, const Decomposition& d) {
  return MathCell(DecompositionText(table, d, false), DecompositionText(table, d, true));
}

// ----- tables for the document

Cell TypeCell(const CharacterTable& table) {
  const std::string type(TypeName(table.type));
  return MathCell(type, LatexTypeName(type));
}

std::vector<Cell> ClassHeader(const CharacterTable& table) {
  std::vector<Cell> header = {TypeCell(table)};
  for (const core::ConjugacyClass& cls : table.classes) header.push_back(NameCell(cls.name));
  return header;
}

void CharacterTableBlock(Context& c, const CharacterTable& table) {
  std::vector<std::vector<Cell>> rows = {ClassHeader(table)};
  for (const core::Irrep& irrep : table.irreps) {
    std::vector<Cell> row = {NameCell(irrep.name)};
    for (const QuadraticNumber& x : irrep.values) row.push_back(ValueCell(c, x));
    rows.push_back(std::move(row));
  }
  c.document.Table(std::move(rows));
}

void CharacterRow(Context& c, const std::string& label, const Character& character) {
  std::vector<Cell> row = {MathCell(label, label == "χ" ? "\\chi" : LatexEscaped(label))};
  for (const QuadraticNumber& x : character) row.push_back(ValueCell(c, x));
  c.document.Table({ClassHeader(c.table), row});
}

// ----- operands

int ElementOperand(const Context& c, const std::string& operand) {
  const int order = c.tables().GroupOrder(c.request.group);
  if (!operand.empty() && std::all_of(operand.begin(), operand.end(),
                                      [](unsigned char ch) { return std::isdigit(ch); })) {
    const int e = operand.size() <= 3 ? std::stoi(operand) : 0;
    if (e >= 1 && e <= order) return e;
    throw OperandError("no element " + Quoted(operand) + " in " + c.GroupName() + " (1 to " +
                       std::to_string(order) + ")");
  }
  for (const Notation notation : tables::kNotations) {
    for (int e = 1; e <= order; ++e) {
      if (c.tables().Symbol(notation, e) == operand) return e;
    }
  }
  throw OperandError("no element of " + c.GroupName() + " is written " + Quoted(operand));
}

int IrrepOperand(const Context& c, const std::string& operand) {
  for (std::size_t i = 0; i < c.table.irreps.size(); ++i) {
    const std::string& name = c.table.irreps[i].name;
    if (name == operand || TextName(name) == operand) return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < c.table.irreps.size(); ++i) {
    std::string a = c.table.irreps[i].name;
    std::string b = operand;
    for (std::string* s : {&a, &b}) {
      std::transform(s->begin(), s->end(), s->begin(),
                     [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    }
    if (a == b) return static_cast<int>(i);
  }
  std::string names;
  for (const core::Irrep& irrep : c.table.irreps) names += (names.empty() ? "" : ", ") + irrep.name;
  throw OperandError("no irreducible representation " + Quoted(operand) + " in " + c.GroupName() +
                     " (" + names + ")");
}

std::optional<core::AtomSet> AtomSetOperand(const std::string& operand) {
  std::string lower = operand;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  for (const core::AtomSet set : core::kAtomSets) {
    if (core::AtomSetName(set) == lower) return set;
  }
  return std::nullopt;
}

Character CharacterOperand(const Context& c, const std::string& operand) {
  Character character;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = operand.find(',', start);
    const std::string item =
        operand.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    try {
      character.push_back(core::ParseQuadraticNumber(item));
    } catch (const std::invalid_argument&) {
      throw OperandError("cannot read " + Quoted(item) +
                         " as an exact value (such as 3, -1, 1/2, (1+√5)/2)");
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (character.size() != c.table.classes.size()) {
    throw OperandError("a character of " + c.GroupName() + " has " +
                       std::to_string(c.table.classes.size()) + " values, one per class, not " +
                       std::to_string(character.size()));
  }
  return character;
}

Decomposition Reduced(const CharacterTable& table, const Character& character) {
  try {
    return core::Reduce(table, character);
  } catch (const std::invalid_argument& e) {
    throw OperandError(e.what());
  }
}

// ----- the subcommands

void Classes(Context& c) {
  std::vector<core::ConjugacyClass> classes = c.table.classes;
  if (!c.request.operands.empty()) {
    std::vector<int> wanted;
    for (const std::string& operand : c.request.operands) {
      wanted.push_back(c.table.ClassOf(ElementOperand(c, operand)));
    }
    std::vector<core::ConjugacyClass> chosen;
    for (std::size_t k = 0; k < classes.size(); ++k) {
      if (std::count(wanted.begin(), wanted.end(), static_cast<int>(k)) > 0)
        chosen.push_back(classes[k]);
    }
    classes = std::move(chosen);
  }
  c.document.Heading("Conjugacy classes of " + c.GroupName() + " (" +
                     std::to_string(c.table.order) + " elements)");
  std::vector<std::vector<Cell>> rows = {
      {TextCell("Class"), TextCell("Size"), TextCell("Order"), TextCell("Elements")}};
  for (const core::ConjugacyClass& cls : classes) {
    rows.push_back({NameCell(cls.name), TextCell(std::to_string(cls.size)),
                    TextCell(std::to_string(cls.order)), TextCell(ElementList(c, cls.elements))});
  }
  c.document.Table(std::move(rows));
  c.json.BeginObject().Key("group").String(TypeName(c.table.type)).Key("classes");
  JsonClasses(c.json, classes);
  c.json.EndObject();
}

void Characters(Context& c) {
  c.document.Heading("Character table of " + c.GroupName());
  CharacterTableBlock(c, c.table);
  c.document.Line(std::string(c.request.group == Group::kI ? "T1" : "T1u") +
                  " is the trace of the matrices of the vector representation.");
  c.document.Line(TextProse(c.table.axes));
  c.json.BeginObject().Key("group").String(TypeName(c.table.type));
  JsonTableMembers(c.json, c.table);
  c.json.EndObject();
}

// The members a request adds before "character" in its JSON object.
using JsonHead = std::function<void(text::JsonWriter&)>;

void CharacterAndDecomposition(Context& c, const std::string& heading, const Character& character,
                               const JsonHead& json_head) {
  const Decomposition d = Reduced(c.table, character);
  c.document.Heading(heading);
  CharacterRow(c, "χ", character);
  const std::string dimension = std::to_string(core::DimensionOf(c.table, d));
  c.document.Line(
      "Γ = " + DecompositionText(c.table, d, false) + "  (dimension " + dimension + ")",
      "$\\Gamma = " + DecompositionText(c.table, d, true) + "$ (dimension " + dimension + ")");
  c.json.BeginObject().Key("group").String(TypeName(c.table.type));
  json_head(c.json);
  c.json.Key("character");
  JsonCharacter(c.json, character);
  c.json.Key("decomposition");
  JsonDecomposition(c.json, c.table, d);
  c.json.EndObject();
}

void Reduce(Context& c) {
  const std::string& what = c.request.operands[0];
  if (const auto set = AtomSetOperand(what)) {
    CharacterAndDecomposition(
        c,
        "The " + std::to_string(core::PointCount(*set)) + " " +
            std::string(core::AtomSetName(*set)) + " permuted by " + c.GroupName(),
        core::PermutationCharacter(c.ops, c.table, *set),
        [&](text::JsonWriter& json) { json.Key("what").String(core::AtomSetName(*set)); });
  } else {
    CharacterAndDecomposition(c, "A representation of " + c.GroupName(), CharacterOperand(c, what),
                              [](text::JsonWriter& json) { json.Key("what").String("character"); });
  }
}

void Product(Context& c) {
  const int x = IrrepOperand(c, c.request.operands[0]);
  const int y = IrrepOperand(c, c.request.operands[1]);
  const Character& cx = c.table.irreps[static_cast<std::size_t>(x)].values;
  const std::string& nx = c.table.irreps[static_cast<std::size_t>(x)].name;
  const std::string& ny = c.table.irreps[static_cast<std::size_t>(y)].name;
  if (c.request.square != Square::kNone) {
    if (x != y)
      throw OperandError("a square takes one representation twice, not " + nx + " and " + ny);
    const bool symmetric = c.request.square == Square::kSymmetric;
    CharacterAndDecomposition(
        c,
        std::string(symmetric ? "Symmetric" : "Antisymmetric") + " square of " + TextName(nx) +
            " in " + c.GroupName(),
        symmetric ? core::SymmetricSquare(c.ops, c.table, cx)
                  : core::AntisymmetricSquare(c.ops, c.table, cx),
        [&](text::JsonWriter& json) {
          json.Key("x").String(nx).Key("y").String(ny);
          json.Key("square").String(symmetric ? "symmetric" : "antisymmetric");
        });
    return;
  }
  CharacterAndDecomposition(
      c, TextName(nx) + " × " + TextName(ny) + " in " + c.GroupName(),
      core::DirectProduct(cx, c.table.irreps[static_cast<std::size_t>(y)].values),
      [&](text::JsonWriter& json) { json.Key("x").String(nx).Key("y").String(ny); });
}

void Vibrations(Context& c) {
  const auto set = AtomSetOperand(c.request.operands[0]);
  if (!set) {
    throw OperandError("no atoms " + Quoted(c.request.operands[0]) +
                       " (vertices, edges, faces or c60)");
  }
  const core::VibrationalAnalysis modes = core::AnalyseVibrations(c.ops, c.table, *set);
  const int atoms = core::PointCount(*set);
  // "atoms at the vertices", and C60 by its own name: "the 60 atoms of C60".
  const std::string where = *set == core::AtomSet::kC60
                                ? "the " + std::to_string(atoms) + " atoms of C60"
                                : std::to_string(atoms) + " atoms at the " +
                                      std::string(core::AtomSetName(*set)) + " of the icosahedron";
  c.document.Heading("Vibrations of " + where + " in " + c.GroupName());
  const std::pair<const char*, const Decomposition*> rows[] = {
      {"Γ3N", &modes.gamma_3n},        {"Γtrans", &modes.translations},
      {"Γrot", &modes.rotations},      {"Γvib", &modes.gamma_vib},
      {"IR active", &modes.ir_active}, {"Raman active", &modes.raman_active}};
  std::vector<std::vector<Cell>> table = {
      {TextCell(""), TextCell("Modes"), TextCell("Representation")}};
  for (const auto& [label, d] : rows) {
    int distinct = 0;
    for (const int n : *d) distinct += n;
    std::string latex = label;
    if (latex.rfind("Γ", 0) == 0)
      latex = "$\\Gamma_{\\mathrm{" + latex.substr(std::string("Γ").size()) + "}}$";
    table.push_back({{.text = label, .latex = latex},
                     TextCell(std::to_string(core::DimensionOf(c.table, *d)) + " (" +
                              std::to_string(distinct) + " distinct)"),
                     DecompositionCell(c.table, *d)});
  }
  c.document.Table(std::move(table));
  c.document.Line(
      "IR active: the modes in the representation of x, y, z; Raman active: those in its"
      " symmetric square.");
  c.json.BeginObject().Key("group").String(TypeName(c.table.type));
  c.json.Key("atoms").String(core::AtomSetName(*set));
  const std::pair<const char*, const Decomposition*> keys[] = {
      {"gamma_3n", &modes.gamma_3n},   {"translations", &modes.translations},
      {"rotations", &modes.rotations}, {"gamma_vib", &modes.gamma_vib},
      {"ir_active", &modes.ir_active}, {"raman_active", &modes.raman_active}};
  for (const auto& [key, d] : keys) {
    c.json.Key(key);
    JsonDecomposition(c.json, c.table, *d);
  }
  c.json.EndObject();
}

void Splitting(Context& c) {
  const std::string& operand = c.request.operands[0];
  const bool whole = !operand.empty() && operand.size() <= 3 &&
                     std::all_of(operand.begin(), operand.end(),
                                 [](unsigned char ch) { return std::isdigit(ch); });
  const int l = whole ? std::stoi(operand) : -1;
  if (l < 0 || l > kLargestDegree) {
    throw OperandError("no degree " + Quoted(operand) + " (a whole number 0 to " +
                       std::to_string(kLargestDegree) + ")");
  }
  CharacterAndDecomposition(
      c, "Spherical harmonics of degree l = " + std::to_string(l) + " in " + c.GroupName(),
      core::HarmonicCharacter(c.ops, c.table, l),
      [&](text::JsonWriter& json) { json.Key("l").Number(l); });
}

void CorrelationReport(Context& c, int entry) {
  const core::Correlation correlation = core::Correlate(c.ops, c.request.group, c.table, entry);
  const CharacterTable& sub = correlation.subgroup;
  const std::string international(c.tables().SubgroupName(Notation::kInternational, entry));
  const std::string schoenflies(c.tables().SubgroupName(Notation::kSchoenflies, entry));
  const std::string type(TypeName(sub.type));
  c.document.Heading(c.GroupName() + ", entry " + std::to_string(entry) + ": " + international +
                     " / " + schoenflies + ", type " + type + ", order " +
                     std::to_string(sub.order));
  c.document.Line("Axes: " + TextProse(sub.axes));
  std::string conjugates;
  for (const int other : correlation.conjugate_entries) conjugates += " " + std::to_string(other);
  c.document.Line("Conjugate entries in " + c.GroupName() + ":" + conjugates);
  CharacterTableBlock(c, sub);
  std::vector<std::vector<Cell>> classes = {{TextCell("Class"), TextCell("Elements")}};
  for (const core::ConjugacyClass& cls : sub.classes) {
    classes.push_back({NameCell(cls.name), TextCell(ElementList(c, cls.elements))});
  }
  c.document.Table(std::move(classes));
  std::vector<std::vector<Cell>> rows = {{TypeCell(c.table), TypeCell(sub)}};
  for (std::size_t i = 0; i < c.table.irreps.size(); ++i) {
    rows.push_back(
        {NameCell(c.table.irreps[i].name), DecompositionCell(sub, correlation.restrictions[i])});
  }
  c.document.Table(std::move(rows));
  // The class of conjugate subgroups, each entry with its names.
  std::vector<std::vector<Cell>> named = {
      {TextCell("Conjugate"), TextCell("International"), TextCell("Schoenflies")}};
  for (const int other : correlation.conjugate_entries) {
    named.push_back(
        {TextCell(std::to_string(other)),
         TextCell(std::string(c.tables().SubgroupName(Notation::kInternational, other))),
         TextCell(std::string(c.tables().SubgroupName(Notation::kSchoenflies, other)))});
  }
  c.document.Table(std::move(named));

  c.json.BeginObject().Key("group").String(TypeName(c.table.type)).Key("entry").Number(entry);
  c.json.Key("names").BeginObject().Key("international").String(international);
  c.json.Key("schoenflies").String(schoenflies).EndObject();
  c.json.Key("type").String(type).Key("axes").String(TextProse(sub.axes)).Key("table");
  JsonTable(c.json, sub);
  c.json.Key("correlation").BeginObject();
  for (std::size_t i = 0; i < c.table.irreps.size(); ++i) {
    c.json.Key(TextName(c.table.irreps[i].name));
    JsonDecomposition(c.json, sub, correlation.restrictions[i]);
  }
  c.json.EndObject().Key("conjugate_entries").BeginArray();
  for (const int other : correlation.conjugate_entries) c.json.Number(other);
  c.json.EndArray().EndObject();
}

void Correlate(Context& c) {
  const std::string& operand = c.request.operands[0];
  const int count = c.tables().SubgroupCount(c.request.group);
  if (operand == "all") {
    c.json.BeginArray();
    for (int entry = 1; entry <= count; ++entry) CorrelationReport(c, entry);
    c.json.EndArray();
    return;
  }
  const bool whole = !operand.empty() && operand.size() <= 3 &&
                     std::all_of(operand.begin(), operand.end(),
                                 [](unsigned char ch) { return std::isdigit(ch); });
  const int entry = whole ? std::stoi(operand) : 0;
  if (entry < 1 || entry > count) {
    throw OperandError("no subgroup entry " + Quoted(operand) + " in " + c.GroupName() + " (1 to " +
                       std::to_string(count) + ", or all)");
  }
  CorrelationReport(c, entry);
}

// ----- the subgroup lattice, the representations as matrices, symmetry-adapted combinations

std::string EntryList(const std::vector<int>& entries) {
  std::string text;
  for (const int entry : entries) text += (text.empty() ? "" : " ") + std::to_string(entry);
  return text.empty() ? "-" : text;
}

void JsonEdges(text::JsonWriter& json, const std::vector<core::LatticeEdge>& edges) {
  json.Key("edges").BeginArray();
  for (const core::LatticeEdge& e : edges)
    json.BeginArray().Number(e.lower).Number(e.upper).EndArray();
  json.EndArray();
}

// The lower ends of the edges that reach each upper end.
std::map<int, std::vector<int>> MaximalSubgroups(const std::vector<core::LatticeEdge>& edges) {
  std::map<int, std::vector<int>> below;
  for (const core::LatticeEdge& e : edges) below[e.upper].push_back(e.lower);
  return below;
}

void EntryLattice(Context& c, const core::SubgroupLattice& lattice) {
  const Notation notation = c.request.notation.value_or(Notation::kSchoenflies);
  if (c.request.format == Format::kDot || c.request.format == Format::kSvg) {
    const LatticePicture picture = EntryPicture(c.tables(), lattice, notation);
    c.drawing = c.request.format == Format::kDot ? LatticeDot(picture) : LatticeSvg(picture);
    return;
  }
  c.document.Heading("Subgroup lattice of " + c.GroupName() + ": " +
                     std::to_string(lattice.nodes.size()) + " subgroups, " +
                     std::to_string(lattice.edges.size()) + " covering inclusions");
  c.document.Line(
      "Entry 0 is the whole group; each subgroup is listed with the entries that are "
      "maximal subgroups of it.");
  const auto below = MaximalSubgroups(lattice.edges);
  std::vector<std::vector<Cell>> rows = {{TextCell("Entry"), TextCell("International"),
                                          TextCell("Schoenflies"), TextCell("Type"),
                                          TextCell("Order"), TextCell("Maximal subgroups")}};
  c.json.BeginObject().Key("group").String(TypeName(lattice.nodes.front().type));
  c.json.Key("nodes").BeginArray();
  for (const core::LatticeNode& node : lattice.nodes) {
    const auto name = [&](Notation n) {
      return std::string(node.entry == 0 ? c.tables().GroupName(c.request.group, n)
                                         : c.tables().SubgroupName(n, node.entry));
    };
    const std::string type(core::TypeName(node.type));
    const auto maximal = below.find(node.entry);
    rows.push_back(
        {TextCell(std::to_string(node.entry)), TextCell(name(Notation::kInternational)),
         TextCell(name(Notation::kSchoenflies)), MathCell(type, LatexTypeName(type)),
         TextCell(std::to_string(node.order)),
         TextCell(EntryList(maximal == below.end() ? std::vector<int>{} : maximal->second))});
    c.json.BeginObject().Key("entry").Number(node.entry).Key("order").Number(node.order);
    c.json.Key("names").BeginObject().Key("international").String(name(Notation::kInternational));
    c.json.Key("schoenflies").String(name(Notation::kSchoenflies)).EndObject();
    c.json.Key("type").String(type).EndObject();
  }
  c.json.EndArray();
  JsonEdges(c.json, lattice.edges);
  c.json.EndObject();
  c.document.Table(std::move(rows));
}

void ClassLattice(Context& c, const core::ClassLattice& lattice) {
  const Notation notation = c.request.notation.value_or(Notation::kSchoenflies);
  if (c.request.format == Format::kDot || c.request.format == Format::kSvg) {
    const LatticePicture picture = ClassPicture(c.tables(), lattice, notation);
    c.drawing = c.request.format == Format::kDot ? LatticeDot(picture) : LatticeSvg(picture);
    return;
  }
  c.document.Heading("Classes of conjugate subgroups of " + c.GroupName() + ": " +
                     std::to_string(lattice.classes.size()) + " classes, " +
                     std::to_string(lattice.edges.size()) + " edges");
  c.document.Line(
      "Class B is listed under class A when some entry of B is a maximal subgroup of "
      "some entry of A; entry 0 is the whole group.");
  const auto below = MaximalSubgroups(lattice.edges);
  std::vector<std::vector<Cell>> rows = {{TextCell("Class"), TextCell("Type"), TextCell("Order"),
                                          TextCell("Entries"),
                                          TextCell("Maximal subgroups in classes")}};
  c.json.BeginObject().Key("group").String(TypeName(lattice.classes.back().type));
  c.json.Key("nodes").BeginArray();
  for (const core::SubgroupClass& node : lattice.classes) {
    const std::string type(core::TypeName(node.type));
    const auto maximal = below.find(node.number);
    rows.push_back(
        {TextCell(std::to_string(node.number)), MathCell(type, LatexTypeName(type)),
         TextCell(std::to_string(node.order)), TextCell(EntryList(node.entries)),
         TextCell(EntryList(maximal == below.end() ? std::vector<int>{} : maximal->second))});
    c.json.BeginObject().Key("class").Number(node.number).Key("type").String(type);
    c.json.Key("order").Number(node.order).Key("entries").BeginArray();
    for (const int entry : node.entries) c.json.Number(entry);
    c.json.EndArray().EndObject();
  }
  c.json.EndArray();
  JsonEdges(c.json, lattice.edges);
  c.json.EndObject();
  c.document.Table(std::move(rows));
}

void Lattice(Context& c) {
  const core::SubgroupLattice lattice = core::BuildSubgroupLattice(c.tables(), c.request.group);
  if (c.request.classes) {
    ClassLattice(c, core::BuildClassLattice(c.tables(), lattice));
  } else {
    EntryLattice(c, lattice);
  }
}

void Matrices(Context& c) {
  const std::string name =
      c.table.irreps[static_cast<std::size_t>(IrrepOperand(c, c.request.operands[0]))].name;
  const core::IrrepMatrices irrep = core::IrreducibleMatrix(c.ops, c.request.group, name);
  std::vector<int> elements;
  if (c.request.operands.size() > 1) {
    elements.push_back(ElementOperand(c, c.request.operands[1]));
  } else {
    for (int e = 1; e <= c.table.order; ++e) elements.push_back(e);
  }
  const bool orthonormal =
      std::all_of(irrep.norms.begin(), irrep.norms.end(),
                  [](const QuadraticNumber& n) { return n == QuadraticNumber(1); });
  c.document.Heading(TextName(name) + " of " + c.GroupName() + " as " +
                     std::to_string(irrep.dimension) + " x " + std::to_string(irrep.dimension) +
                     " matrices");
  c.document.Line("Basis: " + TextProse(irrep.basis) + (orthonormal ? " (orthonormal)." : "."));
  c.json.BeginObject().Key("group").String(TypeName(c.table.type)).Key("irrep").String(name);
  c.json.Key("dimension").Number(irrep.dimension).Key("basis").String(TextProse(irrep.basis));
  c.json.Key("orthonormal").Bool(orthonormal).Key("norms").BeginArray();
  for (const QuadraticNumber& n : irrep.norms) JsonValue(c.json, n);
  c.json.EndArray().Key("matrices").BeginObject();
  for (const int e : elements) {
    const core::ExactSquare& m = irrep.Of(e);
    std::vector<std::vector<Cell>> rows = {
        {TextCell("Element " + std::to_string(e)),
         TextCell(std::string(c.tables().Symbol(Notation::kInternational, e))),
         TextCell(std::string(c.tables().Symbol(Notation::kSchoenflies, e)))}};
    rows.front().resize(std::max<std::size_t>(rows.front().size(), m.size()));
    c.json.Key(std::to_string(e)).BeginArray();
    for (const auto& matrix_row : m) {
      std::vector<Cell> row;
      c.json.BeginArray();
      for (const QuadraticNumber& x : matrix_row) {
        row.push_back(ValueCell(c, x));
        JsonValue(c.json, x);
      }
      c.json.EndArray();
      row.resize(rows.front().size());
      rows.push_back(std::move(row));
    }
    c.json.EndArray();
    c.document.Table(std::move(rows));
  }
  c.json.EndObject().EndObject();
}

// How a point of a set is called beside the numbered icosahedron: its vertex, the vertices
// its edge or face joins, and for C60 the atom's edge from the vertex it lies next to.
std::string PointName(core::AtomSet set, int p) {
  switch (set) {
    case core::AtomSet::kVertices: return std::to_string(p);
    case core::AtomSet::kEdges: {
      const auto edge = core::IcosahedronEdges()[static_cast<std::size_t>(p - 1)];
      return std::to_string(edge[0]) + "-" + std::to_string(edge[1]);
    }
    case core::AtomSet::kFaces: {
      const auto face = core::IcosahedronFaces()[static_cast<std::size_t>(p - 1)];
      return std::to_string(face[0]) + "-" + std::to_string(face[1]) + "-" +
             std::to_string(face[2]);
    }
    case core::AtomSet::kC60: {
      const auto edge = core::IcosahedronEdges()[static_cast<std::size_t>((p - 1) / 2)];
      const bool near_lower = (p - 1) % 2 == 0;
      return std::to_string(edge[near_lower ? 0 : 1]) + ":" +
             std::to_string(edge[near_lower ? 1 : 0]);
    }
  }
  return {};
}

std::string PointLegend(core::AtomSet set) {
  switch (set) {
    case core::AtomSet::kVertices: return "[v] is vertex v of the numbered icosahedron.";
    case core::AtomSet::kEdges: return "[u-v] is the edge joining vertices u and v.";
    case core::AtomSet::kFaces: return "[u-v-w] is the face on vertices u, v and w.";
    case core::AtomSet::kC60:
      return "[u:v] is the atom of C60 on the edge u-v next to vertex u (the truncated "
             "icosahedron cuts each vertex off).";
  }
  return {};
}

// "[1] - [12] + (1+√5)/2 [3]", each term its coefficient and its point.
std::pair<std::string, std::string> CombinationText(
    core::AtomSet set, const std::vector<QuadraticNumber>& coefficients) {
  std::string text, latex;
  for (std::size_t p = 0; p < coefficients.size(); ++p) {
    const QuadraticNumber& x = coefficients[p];
    if (x == QuadraticNumber()) continue;
    const bool negative = x.ToDouble() < 0;
    const QuadraticNumber size = negative ? -x : x;
    const std::string point = "[" + PointName(set, static_cast<int>(p) + 1) + "]";
    const std::string sign = negative ? "-" : "+";
    text += (text.empty() ? (negative ? "-" : "") : " " + sign + " ") +
            (size == QuadraticNumber(1) ? "" : core::ExactText(size) + " ") + point;
    latex += (latex.empty() ? (negative ? "-" : "") : " " + sign + " ") +
             (size == QuadraticNumber(1) ? "" : core::LatexText(size) + "\\,") + point;
  }
  return {text, "$" + latex + "$"};
}

void Salc(Context& c) {
  const auto set = AtomSetOperand(c.request.operands[0]);
  if (!set) {
    throw OperandError("no set " + Quoted(c.request.operands[0]) +
                       " (vertices, edges, faces or c60)");
  }
  const std::vector<core::SymmetryAdaptedPart> parts =
      core::SymmetryAdaptedCombinations(c.ops, c.table, *set);
  const int points = core::PointCount(*set);
  c.document.Heading("Symmetry-adapted combinations of the " + std::to_string(points) + " " +
                     (*set == core::AtomSet::kC60 ? std::string("atoms of C60")
                                                  : std::string(core::AtomSetName(*set))) +
                     " in " + c.GroupName());
  c.document.Line(PointLegend(*set) +
                  " Each combination is the projection operator of its "
                  "representation applied to one point, scaled to 1 on that point.");
  c.json.BeginObject().Key("group").String(TypeName(c.table.type));
  c.json.Key("objects").String(core::AtomSetName(*set)).Key("names").BeginArray();
  for (int p = 1; p <= points; ++p) c.json.String(PointName(*set, p));
  c.json.EndArray().Key("parts").BeginObject();
  for (const core::SymmetryAdaptedPart& part : parts) {
    c.document.Line(TextName(part.irrep) + ": multiplicity " + std::to_string(part.multiplicity) +
                        ", dimension " + std::to_string(part.dimension) + ", " +
                        std::to_string(part.combinations.size()) +
                        (part.combinations.size() == 1 ? " combination" : " combinations"),
                    "$" + LatexName(part.irrep) + "$: multiplicity " +
                        std::to_string(part.multiplicity) + ", dimension " +
                        std::to_string(part.dimension));
    c.json.Key(TextName(part.irrep)).BeginArray();
    for (const core::Combination& combination : part.combinations) {
      const auto [text, latex] = CombinationText(*set, combination.coefficients);
      const std::string from = "from [" + PointName(*set, combination.from) + "]: ";
      c.document.Line("  " + from + text, from + latex);
      c.json.BeginArray();
      for (const QuadraticNumber& x : combination.coefficients) JsonValue(c.json, x);
      c.json.EndArray();
    }
    c.json.EndArray();
  }
  c.json.EndObject().Key("from").BeginObject();
  for (const core::SymmetryAdaptedPart& part : parts) {
    c.json.Key(TextName(part.irrep)).BeginArray();
    for (const core::Combination& combination : part.combinations) c.json.Number(combination.from);
    c.json.EndArray();
  }
  c.json.EndObject().EndObject();
}

}  // namespace

std::string Report(const core::Operations& ops, const Request& request) {
  Context c{.ops = ops, .request = request, .table = core::GroupCharacterTable(ops, request.group)};
  switch (request.command) {
    case Command::kClasses: Classes(c); break;
    case Command::kCharacters: Characters(c); break;
    case Command::kReduce: Reduce(c); break;
    case Command::kProduct: Product(c); break;
    case Command::kVibrations: Vibrations(c); break;
    case Command::kSplitting: Splitting(c); break;
    case Command::kCorrelate: Correlate(c); break;
    case Command::kLattice: Lattice(c); break;
    case Command::kMatrices: Matrices(c); break;
    case Command::kSalc: Salc(c); break;
  }
  switch (request.format) {
    case Format::kText: return c.document.Text();
    case Format::kMarkdown: return c.document.Markdown();
    case Format::kLatex: return c.document.Latex();
    case Format::kJson: return c.json.text() + "\n";
    case Format::kDot:
    case Format::kSvg: return c.drawing;
  }
  return {};
}

}  // namespace ico::tables_cli
