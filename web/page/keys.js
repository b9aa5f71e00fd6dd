// The keyboard, the clipboard and the on-screen keyboard, as the key codes the program reads:
// 0-255 a character, kSpecialKey a key that matches no menu key (the codes of
// web/src/page_contract.h).
import { $ } from "./dom.js";
import { endBeepMark, screenElement } from "./screen.js";

const kSpecialKey = -1;
const kNoKey = -2;

const touchKeys = $("touch-keys");

// Typed ahead and not yet read: keys[next] onwards. Read by index, so that a long paste is
// read in time proportional to its length.
let keys = [];
let next = 0;
let keyWaiter = null;
let accepting = true; // keys typed before the program has started are kept for it

/// Types `code` for the program, as a key press would.
export function type(code) {
  endBeepMark();
  if (!accepting) return;
  if (keyWaiter) {
    const resolve = keyWaiter;
    keyWaiter = null;
    resolve(code);
  } else {
    keys.push(code);
  }
}

function takeNext() {
  const code = keys[next++];
  if (next === keys.length) {
    keys = [];
    next = 0;
  }
  return code;
}

/// The oldest key typed ahead, or kNoKey.
export const takeKey = () => (next < keys.length ? takeNext() : kNoKey);
/// Whether a key is typed ahead, left for the next takeKey.
export const keyWaiting = () => next < keys.length;
/// The next key typed.
export const nextKey = () =>
  new Promise((resolve) => {
    keyWaiter = resolve;
  });
/// Whether the program waits for a key with nothing typed ahead.
export const idle = () => keyWaiter !== null && next === keys.length;

/// A new run starts with an empty queue and takes keys; an ended one takes none.
export function acceptKeys(accept) {
  endBeepMark();
  accepting = accept;
  keyWaiter = null;
  keys = [];
  next = 0;
}

const kNamedKeys = { Enter: 13, Backspace: 8, Escape: 27 };
// The program's menus take no Tab: it moves between the page's controls, as in any page.
const kBrowserKeys = new Set(["Tab", "F5", "F11", "F12"]);
const kModifierKeys = new Set([
  "Shift",
  "Control",
  "Alt",
  "AltGraph",
  "Meta",
  "CapsLock",
  "NumLock",
  "ScrollLock",
  "Fn",
  "Dead",
  "Unidentified",
  "Process",
]);

// The code a key gives the program, or null when the key is the browser's.
function keyCode(event) {
  if (event.isComposing || kModifierKeys.has(event.key) || kBrowserKeys.has(event.key)) return null;
  // AltGr (reported as Ctrl+Alt on some systems) types characters such as @ on many layouts.
  const altGraph = event.getModifierState("AltGraph");
  if (!altGraph && (event.ctrlKey || event.altKey || event.metaKey)) return null;
  if (event.key in kNamedKeys) return kNamedKeys[event.key];
  if (event.key.length === 1) {
    const code = event.key.charCodeAt(0);
    if (code >= 32 && code < 127) return code;
  }
  return kSpecialKey; // function, cursor and other keys match no menu key
}

// Keys and pastes in the panel beside the screen, or in the print view, are theirs.
const inPanel = (event) => event.target instanceof Node && $("panel").contains(event.target);
const printViewShown = () => !$("print-view").hidden;

document.addEventListener("keydown", (event) => {
  // After an ending the keys are the browser's: they scroll what the ending shows.
  if (!accepting) return;
  // Enter and Space press a focused button; every other key still goes to the program.
  const onButton =
    event.target instanceof HTMLButtonElement && (event.key === "Enter" || event.key === " ");
  if (onButton || event.target === touchKeys || inPanel(event) || printViewShown()) return;
  const code = keyCode(event);
  if (code === null) return;
  event.preventDefault();
  type(code);
});

// Pasted text is typed ahead; a line break is RETURN.
function typeText(text) {
  for (const c of text.replace(/\r\n?/g, "\n")) {
    const code = c === "\n" ? 13 : c.charCodeAt(0);
    type((code >= 32 && code < 127) || code === 13 || code === 9 ? code : kSpecialKey);
  }
}
document.addEventListener("paste", (event) => {
  if (inPanel(event)) return;
  event.preventDefault();
  typeText(event.clipboardData.getData("text"));
});

// On a touch screen the visible input brings up the on-screen keyboard. On-screen keyboards
// rarely send usable key events, so what they type is read from the edits they ask for, and
// the input stays empty.
// A composing keyboard (as most phone keyboards are) sends the whole word so far at each
// letter: the program is typed only what changed since, backspaces for letters taken back.
let composed = "";
function compose(text) {
  let common = 0;
  while (common < composed.length && common < text.length && composed[common] === text[common]) {
    ++common;
  }
  for (let i = common; i < composed.length; ++i) type(8);
  typeText(text.slice(common));
  composed = text;
}
touchKeys.addEventListener("compositionstart", () => {
  composed = "";
});
touchKeys.addEventListener("compositionend", (event) => {
  compose(event.data || "");
  composed = "";
  touchKeys.value = "";
});
touchKeys.addEventListener("beforeinput", (event) => {
  if (event.inputType === "insertCompositionText") {
    compose(event.data || "");
    return; // a composition's edits cannot be refused; its end empties the input
  }
  event.preventDefault();
  if (event.inputType === "insertLineBreak" || event.inputType === "insertParagraph") type(13);
  else if (event.inputType === "deleteContentBackward") type(8);
  else if (event.data) typeText(event.data);
});
touchKeys.addEventListener("keydown", (event) => {
  if (event.key === "Enter" || event.key === "Escape") {
    event.preventDefault();
    type(kNamedKeys[event.key]);
  }
});
screenElement.addEventListener("click", () => {
  if (matchMedia("(pointer: coarse)").matches) touchKeys.focus();
});
