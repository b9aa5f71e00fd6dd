/*
 * Runs one set operation, described by a SetOperation, as a loop over three steps: the choice of
 * point group, the submenu and the closing menu. Options 1 to 3 ask for a set, show the
 * calculating line, call the operation's compute function and turn the identification of the
 * result into a ReportForm. DeliverReport then writes that form to the screen or the printer, both
 * through the same WriteReport. Nouns, blank-line counts and the fourth option come from the
 * descriptor, so a further operation of this shape needs a new descriptor and no new control flow.
 */
#include "shell/set_operation.h"

#include "platform/printer.h"
#include "shell/delivery.h"
#include "shell/dialogs.h"
#include "shell/output_habits.h"
#include "shell/paged_screen.h"

namespace ico::shell {

namespace {

enum class Step { kChoosePointGroup, kSubmenu, kClosingMenu };

// What a submenu key asks for; nullopt is the fourth option, the operation's own.
struct SubmenuChoice {
  // The main-menu answer leaves kind empty just as option 4 does, so main_menu has to be tested
  // before kind.
  bool main_menu = false;
  std::optional<SetKind> kind;
};

SubmenuChoice ReadSubmenuChoice(Context& ctx, const SetOperation& op, tables::Group group) {
  platform::Screen& screen = ctx.screen();
  const std::string noun(op.noun);
  const std::string_view g = ctx.GroupName(group);
  screen.Clear();
  screen.EmptyLines(2);
  screen.Line("                   " + noun + " SUBMENU");
  screen.LineEnd();
  screen.Text("   1) DETERMINE THE " + noun + " OF A SINGLE ELEMENT OF ");
  screen.Text(g);
  screen.LineEnd();
  screen.LineEnd();
  screen.Line("   2) DETERMINE THE " + noun + " OF AN ARBITRARY SUBSET OF");
  screen.Text("                   ELEMENTS OF ");
  screen.Text(g);
  screen.LineEnd();
  screen.LineEnd();
  screen.Text("   3) DETERMINE THE " + noun + " OF A SUBGROUP OF ");
  screen.Text(g);
  screen.LineEnd();
  screen.LineEnd();
  screen.Text(op.fourth_option);
  screen.Text(g);
  screen.LineEnd();
  screen.EmptyLines(2);
  screen.Line("choose 1 - 4");
  switch (ReadMenuKey(ctx, "1234Mm")) {
    case '1': return {.kind = SetKind::kElement};
    case '2': return {.kind = SetKind::kSubset};
    case '3': return {.kind = SetKind::kSubgroup};
    case '4': return {};
    // With the keys offered above, this case stands for M in either letter case.
    default: return {.main_menu = true};
  }
}

// The closing menu's choice: the next step, or nullopt for the main menu.
std::optional<Step> ReadClosingChoice(Context& ctx, const SetOperation& op) {
  const std::string submenu = "       2) GOTO " + std::string(op.noun) + " SUBMENU";
  WriteMenu(ctx, {"", "", "       1) CHOOSE A DIFFERENT POINT GROUP", "", submenu, "",
                  "       M) GOTO MAIN MENU", "", "", " choose 1, 2, or M"});
  switch (ReadMenuKey(ctx, "12Mm")) {
    case '1': return Step::kChoosePointGroup;
    case '2': return Step::kSubmenu;
    default: return std::nullopt;
  }
}

// With the lower noun "centralizer" an element gives "calculating centralizer of the element", its
// symbol, "of the point group" and the group's name. For an arbitrary subset the elements are not
// named here; they first appear in the report heading.
ReportLine CalculatingLine(const Context& ctx, const SetOperation& op, tables::Group group,
                           const ChosenSet& chosen) {
  const std::string calculating = "calculating " + std::string(op.lower_noun) + " of ";
  const std::string g(ctx.GroupName(group));
  switch (chosen.kind) {
    case SetKind::kElement:
      return {calculating + "the element ", std::string(ctx.Symbol(chosen.element)),
              " of the point group ", g};
    case SetKind::kSubset: return {calculating + "arbitrary subset of ", g};
    case SetKind::kSubgroup:
      return {calculating, std::string(ctx.SubgroupName(chosen.entry)), " in ", g};
  }
  // Every SetKind returns inside the switch; this line serves only a value outside the
  // enumeration.
  return {};
}

void Append(ReportLine& line, const ReportLine& more) {
  line.insert(line.end(), more.begin(), more.end());
}

// The kind of set selects the heading and one of the operation's three spacing records; whether
// the result is the whole group then selects the counts within that record.
ReportForm FormOf(const Context& ctx, const SetOperation& op, tables::Group group,
                  const ChosenSet& chosen, const core::Identification& identification) {
  const ReportLine is_part = IsPart(ctx, group, identification);
  const std::string noun(op.noun);
  const std::string in_group = " IN THE POINT GROUP ";
  const std::string g(ctx.GroupName(group));
  ReportForm form{.list_title = " THE ELEMENTS OF THE " + noun + " ARE: ",
                  .printing_message = "printing " + std::string(op.lower_noun) + ", please wait"};
  // Each case below must set this pointer, since it is dereferenced after the switch; a new
  // SetKind needs its own case and spacing record.
  const ReportSpacing* spacing = nullptr;
  switch (chosen.kind) {
    case SetKind::kElement:
      form.screen_heading = {{" THE " + noun + " OF THE ELEMENT ",
                              std::string(ctx.Symbol(chosen.element)), in_group, g},
                             is_part};
      form.printer_heading = form.screen_heading;
      spacing = &op.element_spacing;
      break;
    case SetKind::kSubset: {
      ReportLine line{" THE " + noun + " OF THE ARBITRARY SUBSET "};
      // Every symbol brings its own trailing blank and in_group starts with one, so two blanks
      // stand between the last symbol and "IN".
      for (const tables::Element element : chosen.elements) {
        line.emplace_back(ctx.Symbol(element));
        line.emplace_back(" ");
      }
      Append(line, {in_group, g});
      // The copy is taken before the IS part is appended, because the two-line screen form still
      // needs the line without it.
      ReportLine named = line;
      Append(named, is_part);
      form.screen_heading = op.subset_named_on_its_line ? std::vector<ReportLine>{named}
                                                        : std::vector<ReportLine>{line, is_part};
      form.printer_heading = {named};
      spacing = &op.subset_spacing;
      break;
    }
    case SetKind::kSubgroup:
      form.screen_heading = {{" THE " + noun + " OF THE SUBGROUP ",
                              std::string(ctx.SubgroupName(chosen.entry)), in_group, g},
                             is_part};
      form.printer_heading = form.screen_heading;
      spacing = &op.subgroup_spacing;
      break;
  }
  const bool whole = identification.whole_group;
  form.screen_line_ends = whole ? spacing->screen_whole : spacing->screen_matched;
  // Paper has a single count, used for a matched subgroup and for the whole group alike.
  form.printer_line_ends = spacing->printer;
  form.line_ends_after_printing =
      whole ? spacing->after_printing_whole : spacing->after_printing_matched;
  return form;
}

void RunOption(Context& ctx, const SetOperation& op, tables::Group group, SetKind kind) {
  // For the noun "CENTRALIZER" the headings end in " WHOSE CENTRALIZER" and " WHOSE CENTRALIZER
  // YOU". SetQuestionTexts holds only views, so both strings are kept in locals that outlive the
  // call to AskForSet.
  const std::string element_end = " WHOSE " + std::string(op.noun);
  const std::string subgroup_end = element_end + " YOU";
  const ChosenSet chosen = AskForSet(
      ctx, group, kind, {.element_heading_end = element_end, .subgroup_heading_end = subgroup_end});
  // This has to come before compute, which returns only when the result is ready.
  ShowCalculatingLine(ctx, CalculatingLine(ctx, op, group, chosen));
  const core::ComputedSet result = op.compute(ctx.tables, group, chosen.elements);
  // The heading and the listed elements are both derived from the same identification, so the name
  // and the list describe one result.
  DeliverReport(ctx, FormOf(ctx, op, group, chosen, result.identification()),
                core::ListedElements(ctx.tables, group, result.identification()));
}

void WriteLines(platform::Output& out, const std::vector<ReportLine>& lines) {
  for (const ReportLine& line : lines) {
    for (const std::string& item : line) out.Text(item);
    out.LineEnd();
  }
}

// The report as either device writes it: line ends, the heading, two empty lines, the list
// title and the symbol of every listed element.
void WriteReport(platform::Output& out, const Names& names, int line_ends_before,
                 const std::vector<ReportLine>& heading, const ReportForm& form,
                 std::span<const tables::Element> listed) {
  out.EmptyLines(line_ends_before);
  WriteLines(out, heading);
  out.EmptyLines(2);
  out.Text(form.list_title);
  WriteSymbols(out, names, listed, " ");
}

void ShowReport(Context& ctx, const ReportForm& form, std::span<const tables::Element> listed) {
  ctx.screen().Clear();
  // A whole-group result lists every element: the report pages where it would otherwise scroll
  // its heading away, and ends its last page before a closing part that would not fit.
  PagedScreen paged(ctx, {});
  WriteReport(paged, ctx.names(), 1, form.screen_heading, form, listed);
  PressAnyKey(paged, {.line_ends_before = form.screen_line_ends});
}

void PrintReport(Context& ctx, const ReportForm& form, std::span<const tables::Element> listed) {
  Print(ctx, {.message = form.printing_message}, [&](platform::Printer& printer) {
    WriteReport(printer, ctx.names(), 2, form.printer_heading, form, listed);
    // These line ends belong inside the callback, because they go on the paper after the list and
    // before the form feed.
    printer.EmptyLines(form.printer_line_ends);
  });
  // The test is for the presence of a count, not its size: a stored 0 still shows the "press any
  // key" screen, and only an empty optional goes straight on to the closing menu.
  if (form.line_ends_after_printing) {
    ctx.screen().Clear();
    PagedScreen paged(ctx, {});
    PressAnyKey(paged, {.line_ends_before = *form.line_ends_after_printing});
  }
}

}  // namespace

void RunSetOperation(Context& ctx, const SetOperation& op) {
  // The initial value is never used, since the first pass through the loop assigns the chosen
  // group.
  tables::Group group = tables::Group::kI;
  Step step = Step::kChoosePointGroup;
  for (;;) {
    switch (step) {
      case Step::kChoosePointGroup:
        group = ChoosePointGroup(
            ctx, PointGroupDialog{.heading = {std::string(op.point_group_heading)}});
        step = Step::kSubmenu;
        break;
      case Step::kSubmenu: {
        const SubmenuChoice choice = ReadSubmenuChoice(ctx, op, group);
        if (choice.main_menu) return;
        if (choice.kind) {
          RunOption(ctx, op, group, *choice.kind);
        } else {
          op.run_fourth_option(ctx, group);
        }
        step = Step::kClosingMenu;
        break;
      }
      case Step::kClosingMenu: {
        // The group survives the closing menu, so key 2 returns to the submenu for the same point
        // group, while key 1 asks for another.
        const std::optional<Step> next = ReadClosingChoice(ctx, op);
        if (!next) return;
        step = *next;
        break;
      }
    }
  }
}

ReportLine IsPart(const Context& ctx, tables::Group group,
                  const core::Identification& identification) {
  // The entry is read only when the result is not the whole group. Both texts start with a blank,
  // so the part can be appended to a heading line or stand on its own.
  if (identification.whole_group)
    return {" IS THE POINT GROUP ", std::string(ctx.GroupName(group))};
  return {" IS THE SUBGROUP ", std::string(ctx.SubgroupName(identification.entry))};
}

void ShowCalculatingLine(Context& ctx, const ReportLine& line) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  for (const std::string& item : line) screen.Text(item);
  screen.LineEnd();
  // The compute function receives no Context and so cannot refresh the screen itself; the line is
  // presented here, before the computation starts.
  ctx.console.Present();
}

void DeliverReport(Context& ctx, const ReportForm& form, std::span<const tables::Element> listed) {
  if (ChooseOutputDevice(ctx) == Device::kScreen) {
    ShowReport(ctx, form, listed);
  } else {
    PrintReport(ctx, form, listed);
  }
}

}  // namespace ico::shell
