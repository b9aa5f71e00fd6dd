// The terminal program run in a private tmux server at 80 x 25, for the files it writes: the
// reference the page's printer must equal byte for byte.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { nativeBuild, repository } from "./harness.mjs";

const kBound = 20000;

function tmux(socket, ...args) {
  return execFileSync("tmux", ["-L", socket, ...args], { encoding: "utf8" });
}

async function waitForScreen(socket, text) {
  const deadline = Date.now() + kBound;
  while (Date.now() < deadline) {
    if (tmux(socket, "capture-pane", "-p", "-t", "main").includes(text)) return;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  throw new Error(`the terminal never showed "${text}"`);
}

/// Runs the terminal program through `steps` ([keys, text the screen then shows], "\r" for
/// RETURN) until it ends, and returns the bytes of the LPT1.PRN it wrote.
export async function terminalPrintout(steps) {
  const binary = path.join(nativeBuild, "icosahedral");
  if (!fs.existsSync(binary)) throw new Error(`no terminal program at ${binary}: run make build`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "ico-terminal-"));
  const socket = `ico-web-${process.pid}`;
  fs.copyFileSync(path.join(repository, "data/MTABLE.DTA"), path.join(dir, "MTABLE.DTA"));
  const exitFile = path.join(dir, "exit-status");
  try {
    tmux(
      socket,
      "-f",
      "/dev/null",
      "new-session",
      "-d",
      "-s",
      "main",
      "-x",
      "80",
      "-y",
      "25",
      "-c",
      dir,
      `env -u LPT1 TERM=xterm ${binary}; echo $? > ${exitFile}; sleep 60`,
    );
    await waitForScreen(socket, "1) RUN THE PROGRAM");
    for (const [keys, expected] of steps) {
      for (const part of keys.split(/(\r)/)) {
        if (part === "\r") tmux(socket, "send-keys", "-t", "main", "Enter");
        else if (part) tmux(socket, "send-keys", "-t", "main", "-l", part);
      }
      if (expected) await waitForScreen(socket, expected);
    }
    const deadline = Date.now() + kBound;
    while (!fs.existsSync(exitFile) && Date.now() < deadline)
      await new Promise((r) => setTimeout(r, 20));
    if (!fs.existsSync(exitFile)) throw new Error("the terminal program did not end");
    return fs.readFileSync(path.join(dir, "LPT1.PRN"));
  } finally {
    try {
      tmux(socket, "kill-server");
    } catch {
      /* already gone */
    }
    fs.rmSync(dir, { recursive: true, force: true });
  }
}
