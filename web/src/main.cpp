// icosahedral in a web page: the program on the page's console and printer buffer. Each run is
// a fresh instance of the module; when the program ends, the page is told how and why.

#include "app/run.h"
#include "page_console.h"
#include "page_contract.h"
#include "page_port.h"

namespace {

const char* EndingName(ico::shell::Ending ending) {
  switch (ending) {
    case ico::shell::Ending::kQuit: return "quit";
    case ico::shell::Ending::kIntroduction: return "introduction";
    case ico::shell::Ending::kViewer: return "viewer";
  }
  return nullptr;
}

}  // namespace

extern "C" {

/// One run of the program, to its outcome. The only function of the module that catches
/// exceptions (the build names it), so it keeps a plain C name.
int ico_run_program() {
  ico::web::PageConsole console;
  ico::web::PagePort port;
  const ico::app::Outcome outcome = ico::app::OutcomeOf(
      [&] { return ico::app::RunProgram(console, port, std::filesystem::path("MTABLE.DTA")); });
  console.Present();
  ico_page_ended(outcome.status, outcome.report ? outcome.report->c_str() : nullptr,
                 outcome.ending ? EndingName(*outcome.ending) : nullptr);
  return outcome.status;
}

}  // extern "C"

int main() { return ico_run_program(); }
