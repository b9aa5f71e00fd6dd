// What the browser tests and the benchmark read and instrument, kept off the page's own
// objects: the calls the program makes (wrap one to watch it), the beeps, the screen's last
// drawing, whether the program waits for a key, and how the last run ended.
import { idle } from "./keys.js";
import { contract, runState } from "./runs.js";
import { screenState } from "./screen.js";

window.icosahedralProbe = {
  contract,
  idle,
  get beeps() {
    return screenState.beeps;
  },
  get lastDrawn() {
    return screenState.lastDrawn;
  },
  get outcome() {
    return runState.outcome;
  },
};
