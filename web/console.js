// The console: the program's dialogue (createQvx) on a terminal (xterm.js), a screen reader's log
// of what it writes, and a new session when one has ended. All line editing happens in the
// program; this only moves bytes between it and the terminal.
'use strict';

// Starts the console in the page's #terminal; what the rest of the page and its tests reach.
function startConsole() {
  const encoder = new TextEncoder();

  // A cursor that blinks is motion, which a person may have asked their system to spare them.
  const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)');

  const terminal = new Terminal({
    cols: 80,
    rows: 24,
    convertEol: true,  // the program's line feeds start a new row, as a terminal's driver does
    scrollback: 100000,
    cursorBlink: !reducedMotion.matches,
    fontFamily: 'ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace',
  });
  reducedMotion.addEventListener('change', () => {
    terminal.options.cursorBlink = !reducedMotion.matches;
  });
  const fit = new FitAddon.FitAddon();
  terminal.loadAddon(fit);
  const terminalBox = byId('terminal');
  terminal.open(terminalBox);
  // The terminal takes the columns and rows that fit its box, as a window's terminal does when
  // resized; the program reads the width at each line it draws.
  let fitting = true;
  const fitTerminal = () => {
    if (fitting) {
      try {
        fit.fit();
      } catch (error) {
        // A box with no size yet (hidden): the terminal keeps its size.
      }
    }
  };
  new ResizeObserver(fitTerminal).observe(terminalBox);
  fitTerminal();

  // What the program writes, read out a line at a time by screen readers: xterm.js's own screen
  // reader mode drops characters typed through an input method (é, ✓), so the page keeps a log
  // of its own. A line is read once complete, and a prompt once, when the program first waits at
  // it; the line typed at a prompt is the person's own echo, which is not read again.
  const consoleLog = byId('console-log');
  let readTo = 0;     // the buffer row of the first line not yet read out
  let waitedAt = -1;  // the buffer row where the line the program last waited on starts
  function readOut(waiting) {
    const buffer = terminal.buffer.active;
    const cursorRow = buffer.baseY + buffer.cursorY;
    readTo = Math.min(readTo, cursorRow);
    const lines = [];
    let line = '';
    let start = readTo;
    for (let row = readTo; row <= cursorRow; row += 1) {
      const next = buffer.getLine(row + 1);
      const continues = Boolean(next && next.isWrapped);
      line += buffer.getLine(row).translateToString(!continues);
      if (!continues) {
        if (row === cursorRow) {
          break;
        }
        if (start !== waitedAt) {
          lines.push(line);
        }
        line = '';
        readTo = row + 1;
        start = readTo;
      }
    }
    if (waiting && start !== waitedAt) {
      waitedAt = start;
      if (line.trim() !== '') {
        lines.push(line);
      }
    }
    for (const text of lines) {
      const entry = document.createElement('p');
      entry.textContent = text;
      consoleLog.append(entry);
    }
    while (consoleLog.childElementCount > 50) {
      consoleLog.firstElementChild.remove();
    }
  }

  const consoleState = byId('console-state');
  const restartButton = byId('restart');

  // By keyboard the terminal is one stop of Tab, its box: Enter (or F2) there types in the
  // terminal, where Tab types a tab, and F2, which is no key of the line editor, leaves it for its
  // box again, from where Tab goes on. A click types in it at once.
  terminal.textarea.tabIndex = -1;
  terminal.attachCustomKeyEventHandler((event) => {
    if (event.key === 'F2') {
      if (event.type === 'keydown') {
        event.preventDefault();
        terminalBox.focus();
      }
      return false;
    }
    return true;
  });
  terminalBox.addEventListener('keydown', (event) => {
    if (event.target === terminalBox && (event.key === 'Enter' || event.key === 'F2')) {
      event.preventDefault();
      terminal.focus();
    }
  });

  // What has been typed and not yet taken by the program, as UTF-8 pieces.
  const typed = [];
  let takeTyped = null;   // the program's wait for typing, while it waits
  let running = false;
  let sessions = 0;
  let lastStatus;  // the last session's status, null where it stopped without one

  function typedBytes(capacity) {
    const first = typed[0];
    if (first.length <= capacity) {
      typed.shift();
      return first;
    }
    typed[0] = first.subarray(capacity);
    return first.subarray(0, capacity);
  }

  // Answers the program's calls from its terminal side.
  const consoleSide = {
    waitForTyping(capacity) {
      if (typed.length > 0) {
        return Promise.resolve(typedBytes(capacity));
      }
      terminal.write('', () => readOut(true));
      return new Promise((resolve) => {
        takeTyped = () => resolve(typedBytes(capacity));
      });
    },
    show(bytes) {
      // Only a line feed completes a line to read out.
      terminal.write(bytes, bytes.includes(10) ? () => readOut(false) : undefined);
    },
    columns() { return terminal.cols; },
  };

  terminal.onData((data) => {
    if (!running) {
      if (data === '\r') {
        startDialogue();
      }
      return;
    }
    typed.push(encoder.encode(data));
    if (takeTyped) {
      const take = takeTyped;
      takeTyped = null;
      take();
    }
  });
  // The line editor rings the bell when a line is full.
  terminal.onBell(() => {
    if (running) {
      consoleState.textContent = 'The line holds at most 1,048,576 characters: the rest was ' +
        'not typed. Files and text below takes any size.';
    }
  });

  const consoleModule = createQvx({ qvxPage: consoleSide });

  async function startDialogue() {
    if (running) {
      return;
    }
    running = true;
    typed.length = 0;
    consoleState.textContent = '';
    restartButton.hidden = true;
    if (sessions > 0) {
      // A new session starts on a clean line, a blank one after the last.
      terminal.write(terminal.buffer.active.cursorX === 0 ? '\n' : '\n\n');
    }
    // The first session waits for a click or Enter on the terminal; one started again from it
    // or its button types there at once.
    if (sessions > 0) {
      terminal.focus();
    }
    sessions += 1;
    const module = await consoleModule;
    let status;
    try {
      // ccall only starts the dialogue, with no arguments: its async form is what returns a
      // promise through Asyncify's waits. Bytes go both ways through the EM_JS bridge alone.
      status = await module.ccall('qvx_dialogue', 'number', [], [], { async: true });
    } catch (error) {
      status = null;
      consoleState.textContent = `qvx stopped: ${error}. `;
    }
    running = false;
    lastStatus = status;
    consoleState.textContent +=
      'qvx has ended. Press Enter in the terminal, or Start again, to begin a new session.';
    restartButton.hidden = false;
  }
  restartButton.addEventListener('click', startDialogue);

  startDialogue();
  return {
    terminal,
    get running() { return running; },
    get status() { return lastStatus; },
    // Gives the terminal a size of its own, no longer that of its box.
    setSize(columns, rows) {
      fitting = false;
      terminal.resize(columns, rows);
    },
    // Resolves once the program waits for typing with nothing typed left, and the terminal
    // shows everything it was sent.
    async settled() {
      while (running && !(takeTyped && typed.length === 0)) {
        await new Promise((resolve) => setTimeout(resolve, 5));
      }
      await new Promise((resolve) => terminal.write('', resolve));
    },
  };
}
