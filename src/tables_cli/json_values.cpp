/*
 * Writes characters, decompositions, classes and whole character tables to a JsonWriter, the
 * larger writers calling the smaller ones for their parts. Each writer closes what it opens, so a
 * caller that needs a member writes the key first and then calls the one for the value.
 * JsonTableMembers is the exception: it writes keys itself and needs an object already open.
 */
#include "tables_cli/json_values.h"

#include "tables_cli/functions_text.h"
#include "tables_cli/labels.h"

namespace ico::tables_cli {

void JsonValue(text::JsonWriter& json, const core::QuadraticNumber& x) {
  // The two parts go out as strings, which keeps fractions exact where a JSON number would round
  // them.
  json.BeginObject().Key("a").String(x.a().Text()).Key("b").String(x.b().Text());
  json.Key("text").String(core::ExactText(x)).EndObject();
}

void JsonCharacter(text::JsonWriter& json, const core::Character& character) {
  json.BeginArray();
  for (const core::QuadraticNumber& x : character) JsonValue(json, x);
  json.EndArray();
}

void JsonDecomposition(text::JsonWriter& json, const core::CharacterTable& table,
                       const core::Decomposition& d) {
  json.BeginObject();
  for (std::size_t i = 0; i < d.size(); ++i) {
    // The position in the decomposition selects the representation. If all multiplicities are zero
    // the result is an empty object.
    if (d[i] != 0) json.Key(IrrepLabelText(table.irreps[i].label)).Number(d[i]);
  }
  json.EndObject();
}

void JsonClasses(text::JsonWriter& json, const std::vector<core::ConjugacyClass>& classes) {
  json.BeginArray();
  for (const core::ConjugacyClass& cls : classes) {
    json.BeginObject().Key("name").String(ClassLabelText(cls)).Key("size").Number(cls.size);
    json.Key("order").Number(cls.order).Key("elements").BeginArray();
    for (const tables::Element e : cls.elements) json.Number(e);
    json.EndArray().EndObject();
  }
  json.EndArray();
}

void JsonTableMembers(text::JsonWriter& json, const core::CharacterTable& table,
                      const std::vector<core::IrrepFunctions>& functions) {
  json.Key("classes");
  JsonClasses(json, table.classes);
  json.Key("irreps").BeginArray();
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    const core::Irrep& irrep = table.irreps[i];
    json.BeginObject().Key("name").String(IrrepLabelText(irrep.label));
    json.Key("dimension").Number(irrep.dimension).Key("values");
    JsonCharacter(json, irrep.values);
    // Functions are matched to representations by position, so a list that is not empty needs an
    // element for each one.
    if (!functions.empty()) JsonFunctions(json, functions[i]);
    json.EndObject();
  }
  json.EndArray();
}

void JsonTable(text::JsonWriter& json, const core::CharacterTable& table,
               const std::vector<core::IrrepFunctions>& functions) {
  json.BeginObject();
  JsonTableMembers(json, table, functions);
  json.EndObject();
}

}  // namespace ico::tables_cli
