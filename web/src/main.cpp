// icosahedral in a web page: the program on the page's console and printer buffer. Each run is
// a fresh instance of the module; when the program ends, the page is told how and why.

#include <emscripten.h>

#include "app/run.h"
#include "page_console.h"
#include "page_port.h"

namespace {

// clang-format off
EM_JS(void, ico_ended, (int status, const char* report, const char* ending), {
  Module.page.ended({status: status, report: report ? UTF8ToString(report) : null,
                     ending: ending ? UTF8ToString(ending) : null});
});
// clang-format on

const char* EndingName(ico::shell::Ending ending) {
  switch (ending) {
    case ico::shell::Ending::kQuit: return "quit";
    case ico::shell::Ending::kIntroduction: return "introduction";
    case ico::shell::Ending::kViewer: return "viewer";
  }
  return nullptr;
}

}  // namespace

int main() {
  ico::web::PageConsole console;
  ico::web::PagePort port;
  const ico::app::Outcome outcome = ico::app::RunToOutcome(console, port, "MTABLE.DTA");
  console.Present();
  ico_ended(outcome.status, outcome.report ? outcome.report->c_str() : nullptr,
            outcome.ending ? EndingName(*outcome.ending) : nullptr);
  return outcome.status;
}
