/*
 * Carries a request from its subcommand to the finished output. Report makes one Context, has the
 * subcommand's function compute an Answer from it, then runs the one writer the format needs. The
 * Context meanwhile builds the character table on demand and settles how groups and elements are
 * written.
 */
#include "tables_cli/reports.h"

#include "tables_cli/entry_names.h"
#include "tables_cli/json_values.h"
#include "tables_cli/report.h"
#include "tables_cli/subcommands.h"

namespace ico::tables_cli {

const core::CharacterTable& Context::Table() const {
  // Built once and kept, so the reference stays good for the Context's lifetime and reports may
  // hold it in their writers.
  if (!table_) table_ = core::GroupCharacterTable(ops_, request_.group);
  return *table_;
}

std::string Context::GroupName() const {
  return std::string(tables().GroupName(
      request_.group, request_.notation.value_or(tables::Notation::kSchoenflies)));
}

std::string Context::ElementText(tables::Element e) const {
  if (request_.notation) return ElementSymbol(tables(), e, *request_.notation);
  return std::to_string(e);
}

std::string Context::ElementList(const std::vector<tables::Element>& elements) const {
  std::string text;
  for (const tables::Element e : elements) {
    text += (text.empty() ? "" : (request_.notation ? ", " : " ")) + ElementText(e);
  }
  return text;
}

std::string Report(const core::Operations& ops, const Request& request) {
  const Context context(ops, request);
  // The context has to outlive the answer, whose writers may refer to it and its table, as those
  // of VibrationsReport do.
  const Answer answer = request.subcommand->report(context);
  switch (request.format) {
    case Format::kText:
    case Format::kMarkdown:
    case Format::kLatex: {
      Document document;
      answer.document(document);
      return request.format == Format::kText       ? document.Text(request.width)
             : request.format == Format::kMarkdown ? document.Markdown()
                                                   : document.Latex();
    }
    case Format::kJson: {
      text::JsonWriter json;
      json.BeginObject().Key("format_version").String(kJsonFormatVersion);
      answer.json(json);
      return json.EndObject().text() + "\n";
    }
    case Format::kDot:
    case Format::kSvg: return answer.drawing();
  }
  return {};
}

}  // namespace ico::tables_cli
