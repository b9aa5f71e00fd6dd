// The page's side of page_contract.h: every function the program imports hands its call to
// Module.page, the object the page passes to createIcosahedral. The three that suspend the
// program are listed in ASYNCIFY_IMPORTS.
mergeInto(LibraryManager.library, {
  ico_page_draw: function (cells, rows, columns, cursorRow, cursorColumn) {
    const text = [];
    for (let r = 0; r < rows; ++r) {
      const start = cells + r * columns;
      text.push(String.fromCharCode.apply(null, HEAPU8.subarray(start, start + columns)));
    }
    Module.page.draw(text, cursorRow, cursorColumn);
  },
  ico_page_key_wait: function () {
    Module.page.keyWait();
  },
  ico_page_take_key: function () {
    return Module.page.takeKey();
  },
  ico_page_key_waiting: function () {
    return Module.page.keyWaiting() ? 1 : 0;
  },
  ico_page_next_key__deps: ["$Asyncify"],
  ico_page_next_key: function () {
    return Asyncify.handleAsync(() => Module.page.nextKey());
  },
  ico_page_give_turn__deps: ["$Asyncify"],
  ico_page_give_turn: function () {
    return Asyncify.handleAsync(() => Module.page.giveTurn());
  },
  ico_page_sleep__deps: ["$Asyncify"],
  ico_page_sleep: function (milliseconds) {
    return Asyncify.handleAsync(() => new Promise((resolve) => setTimeout(resolve, milliseconds)));
  },
  ico_page_beep: function () {
    Module.page.beep();
  },
  ico_page_shows_element: function (element) {
    Module.page.showsElement(element || null);
  },
  ico_page_print: function (bytes, length) {
    Module.page.print(HEAPU8.slice(bytes, bytes + length));
  },
  ico_page_print_line_done: function () {
    Module.page.printLineDone();
  },
  ico_page_ended: function (status, report, ending) {
    Module.page.ended({
      status,
      report: report ? UTF8ToString(report) : null,
      ending: ending ? UTF8ToString(ending) : null,
    });
  },
});
