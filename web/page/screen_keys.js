// Keys to tap on a touch screen, for what the program asks: the digits, Backspace, Space and
// Enter, and the letters its prompt line offers (the M of "press 1, 2, or M", the Y and N of a
// yes/no question), so that a whole session needs no keyboard.
import { $ } from "./dom.js";
import { type } from "./keys.js";

const group = $("screen-keys");
const letters = document.createElement("div");
letters.className = "screen-letters"; // laid out with the other keys

function key(label, code, name = label) {
  const button = document.createElement("button");
  button.type = "button";
  button.textContent = label;
  if (name !== label) button.setAttribute("aria-label", name);
  // A tap leaves the focus where it was, so the phone's keyboard, if it is up, stays up.
  button.addEventListener("mousedown", (event) => event.preventDefault());
  button.addEventListener("click", () => type(code));
  return button;
}

const digits = [..."1234567890"].map((digit) => key(digit, digit.charCodeAt(0)));
const backspace = key("\u232b", 8, "Backspace");
const space = key("Space", 32);
const enter = key("Enter", 13);
for (const wide of [backspace, space, enter]) wide.classList.add("wide");
group.append(letters, ...digits, backspace, space, enter);

// A letter that stands alone in the prompt line: "M" in "choose 1, 2, or M", not the letters of
// its words.
const kLetter = /(?<![A-Za-z])[A-Z](?![A-Za-z])/g;
let offered = "";

/// Offers the letters that `prompt`, the line the program asks on, names.
export function offerLettersOf(prompt) {
  const named = [...new Set(prompt.match(kLetter) ?? [])].join("");
  if (named === offered) return;
  offered = named;
  letters.replaceChildren(...[...named].map((letter) => key(letter, letter.charCodeAt(0))));
}

/// A run takes keys or, ended, takes none: its keys to tap are enabled with it.
export function enableScreenKeys(enabled) {
  for (const button of group.querySelectorAll("button")) button.disabled = !enabled;
}
