// The panel beside the program's screen: the numbered icosahedron and the elements of Ih (their
// symbols in both notations, matrices and vertex permutations) for the page to draw and move,
// from the program's own tables and matrices; the module also links icosahedron_view.cpp, the
// view of the icosahedron wherever its vertices are. A module of its own, loaded when the panel
// opens.

#include <emscripten.h>

#include <exception>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/operations.h"
#include "decimal_text.h"
#include "tables/group_tables.h"
#include "tables_cli/command_line.h"
#include "tables_cli/reports.h"
#include "text/json.h"

namespace {

using ico::text::JsonWriter;

void WriteVector(JsonWriter& json, double x, double y, double z) {
  using ico::web::DecimalText;
  json.BeginArray().String(DecimalText(x)).String(DecimalText(y)).String(DecimalText(z)).EndArray();
}

// {"elements": [{"international", "schoenflies", "determinant", "matrix": [[row] x 3],
// "permutation": [image of vertex 1, ..., of vertex 12]}] for elements 1..120}.
std::string PanelJson(const ico::core::Operations& ops) {
  using ico::tables::Notation;
  const ico::tables::GroupTables& tables = ops.tables();
  JsonWriter json;
  json.BeginObject().Key("elements").BeginArray();
  for (int e = 1; e <= ico::tables::kOrderIh; ++e) {
    const ico::core::Operation& op = ops.Of(e);
    json.BeginObject()
        .Key("international")
        .String(tables.Symbol(Notation::kInternational, e))
        .Key("schoenflies")
        .String(tables.Symbol(Notation::kSchoenflies, e))
        .Key("determinant")
        .Number(op.determinant)
        .Key("matrix")
        .BeginArray();
    for (const auto& row : op.matrix) {
      WriteVector(json, row[0].ToDouble(), row[1].ToDouble(), row[2].ToDouble());
    }
    json.EndArray().Key("permutation").BeginArray();
    for (int v = 1; v <= ico::core::kVertexCount; ++v) json.Number(ops.permutations().At(e, v));
    json.EndArray().EndObject();
  }
  return json.EndArray().EndObject().text();
}

// The tables and the operations built from them, once, from the product table the page has
// written to /MTABLE.DTA.
struct Loaded {
  ico::tables::GroupTables tables;
  ico::core::Operations ops;
  explicit Loaded(const char* path)
      : tables(ico::tables::LoadTables(path)), ops(ico::core::BuildOperations(tables)) {}
};

const ico::core::Operations& Ops() {
  static const std::unique_ptr<Loaded> loaded = std::make_unique<Loaded>("/MTABLE.DTA");
  return loaded->ops;
}

// What icosahedral-tables prints for `command_line` (its words after the program's name).
std::string Answer(const std::string& command_line) {
  std::istringstream words(command_line);
  std::vector<std::string> arguments;
  for (std::string word; words >> word;) arguments.push_back(word);
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  const ico::tables_cli::Request request = ico::tables_cli::ParseCommandLine(pointers);
  if (request.action != ico::tables_cli::Request::Action::kRun) {
    throw std::invalid_argument(request.refusal.empty() ? "not a request for a table"
                                                        : request.refusal);
  }
  return ico::tables_cli::Report(Ops(), request);
}

// The report, already JSON, goes in as it is; the drawing as one JSON string.
std::string ReportAndDrawing(const std::string& command_line) {
  const std::string report = Answer(command_line + " --format json");
  const std::string drawing = JsonWriter().String(Answer(command_line + " --format svg")).text();
  return R"({"report":)" + report + R"(,"drawing":)" + drawing + "}";
}

std::string ErrorJson(const std::exception& e) {
  return JsonWriter().BeginObject().Key("error").String(e.what()).EndObject().text();
}

std::string g_result;  // read by the page right after the call

}  // namespace

extern "C" {

/// The panel's data as JSON, from the product table the page has written to /MTABLE.DTA; or
/// {"error": "..."} when the tables cannot be built from it.
EMSCRIPTEN_KEEPALIVE const char* ico_panel_elements() {
  try {
    g_result = PanelJson(Ops());
  } catch (const std::exception& e) {
    g_result = ErrorJson(e);
  }
  return g_result.c_str();
}

/// What icosahedral-tables prints for the words of `command_line` ("characters Ih --format
/// json"); or {"error": "..."} for a line it refuses or an operand it cannot take.
EMSCRIPTEN_KEEPALIVE const char* ico_panel_report(const char* command_line) {
  try {
    g_result = Answer(command_line);
  } catch (const std::exception& e) {
    g_result = ErrorJson(e);
  }
  return g_result.c_str();
}

/// What icosahedral-tables prints for the words of `command_line` ("lattice Ih --classes") in
/// JSON and its drawing in SVG, in one answer: {"report": {...}, "drawing": "<svg ...>"}; or
/// {"error": "..."} as ico_panel_report.
EMSCRIPTEN_KEEPALIVE const char* ico_panel_report_and_drawing(const char* command_line) {
  try {
    g_result = ReportAndDrawing(command_line);
  } catch (const std::exception& e) {
    g_result = ErrorJson(e);
  }
  return g_result.c_str();
}

}  // extern "C"
