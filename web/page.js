// The page's script: wires the program's WebAssembly (createQvx) to the terminal (xterm.js) and
// to the files part. All encrypting, decrypting and line editing happens in the program; this
// only moves bytes between it and the page.
(() => {
  'use strict';

  const pieceSize = 4 << 20;     // bytes of a file read at once
  const shownSize = 64 << 10;    // bytes of a result shown on the page
  const encoder = new TextEncoder();

  // ---- The console ----

  const terminal = new Terminal({
    cols: 80,
    rows: 24,
    convertEol: true,  // the program's line feeds start a new row, as a terminal's driver does
    scrollback: 100000,
    cursorBlink: true,
    fontFamily: 'ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace',
  });
  terminal.open(document.getElementById('terminal'));

  const consoleState = document.getElementById('console-state');
  const restartButton = document.getElementById('restart');

  // What has been typed and not yet taken by the program, as UTF-8 pieces.
  const typed = [];
  let takeTyped = null;   // the program's wait for typing, while it waits
  let running = false;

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
      return new Promise((resolve) => {
        takeTyped = () => resolve(typedBytes(capacity));
      });
    },
    show(bytes) { terminal.write(bytes); },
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

  const consoleModule = createQvx({ qvxPage: consoleSide });

  async function startDialogue() {
    if (running) {
      return;
    }
    running = true;
    typed.length = 0;
    consoleState.textContent = '';
    restartButton.hidden = true;
    terminal.focus();
    const module = await consoleModule;
    let status;
    try {
      status = await module.ccall('qvx_dialogue', 'number', [], [], { async: true });
    } catch (error) {
      status = null;
      consoleState.textContent = `qvx stopped: ${error}. `;
    }
    running = false;
    window.qvx.status = status;
    consoleState.textContent +=
      'qvx has ended. Press Enter in the terminal, or Start again, to begin a new session.';
    restartButton.hidden = false;
  }
  restartButton.addEventListener('click', startDialogue);

  // ---- Files and text ----

  const byId = (id) => document.getElementById(id);
  const keyField = byId('key');
  const wrapField = byId('wrap');
  const textField = byId('text');
  const fileField = byId('file');
  const fileName = byId('file-name');
  const forgetFile = byId('forget-file');
  const drop = byId('drop');
  const progress = byId('progress');
  const errorsView = byId('errors');
  const resultState = byId('result-state');
  const resultView = byId('result');
  const download = byId('download');
  const buttons = [byId('encrypt'), byId('decrypt')];

  let chosenFile = null;
  let downloadAddress = null;

  function choose(file) {
    chosenFile = file;
    fileName.textContent = file ? `${file.name} (${file.size} bytes)` : 'or drop one here';
    forgetFile.hidden = !file;
    textField.disabled = Boolean(file);
  }
  fileField.addEventListener('change', () => choose(fileField.files[0] || null));
  forgetFile.addEventListener('click', () => {
    fileField.value = '';
    choose(null);
  });
  drop.addEventListener('dragover', (event) => {
    event.preventDefault();
    drop.classList.add('over');
  });
  drop.addEventListener('dragleave', () => drop.classList.remove('over'));
  drop.addEventListener('drop', (event) => {
    event.preventDefault();
    drop.classList.remove('over');
    if (event.dataTransfer.files.length > 0) {
      choose(event.dataTransfer.files[0]);
    }
  });

  // One job at a time: the module for files waits for one file's pieces at a time.
  const filesSide = {};
  const filesModule = createQvx({ qvxPage: filesSide });

  // The name of the download: NAME.row for encrypt, NAME without .row for decrypt.
  function resultName(name, decrypt) {
    if (!decrypt) {
      return `${name}.row`;
    }
    return name.endsWith('.row') && name.length > 4 ? name.slice(0, -4) : `${name}.text`;
  }

  function bytesOf(parts, most) {
    const size = Math.min(most, parts.reduce((sum, part) => sum + part.length, 0));
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const part of parts) {
      if (at === size) {
        break;
      }
      const piece = part.subarray(0, size - at);
      bytes.set(piece, at);
      at += piece.length;
    }
    return bytes;
  }

  async function run(decrypt) {
    const source = chosenFile || new Blob([textField.value]);
    const name = chosenFile ? chosenFile.name : 'text';
    const wrap = Math.max(0, Math.floor(Number(wrapField.value) || 0));
    const module = await filesModule;
    const results = [];
    const errors = [];
    let offset = 0;
    let piece = new Uint8Array(0);
    let pieceAt = 0;
    Object.assign(filesSide, {
      async readPiece(capacity) {
        if (pieceAt === piece.length) {
          if (offset >= source.size) {
            return new Uint8Array(0);
          }
          const end = Math.min(source.size, offset + pieceSize);
          try {
            piece = new Uint8Array(await source.slice(offset, end).arrayBuffer());
          } catch (error) {
            return null;
          }
          offset = end;
          pieceAt = 0;
          progress.value = source.size === 0 ? 1 : offset / source.size;
        }
        const count = Math.min(capacity, piece.length - pieceAt);
        pieceAt += count;
        return piece.subarray(pieceAt - count, pieceAt);
      },
      takeResult(bytes) { results.push(bytes); },
      takeErrors(bytes) { errors.push(bytes); },
    });

    buttons.forEach((button) => { button.disabled = true; });
    progress.value = 0;
    errorsView.textContent = '';
    resultState.textContent = decrypt ? 'Decrypting…' : 'Encrypting…';
    resultView.textContent = '';
    download.hidden = true;
    if (downloadAddress) {
      URL.revokeObjectURL(downloadAddress);
      downloadAddress = null;
    }
    const started = performance.now();
    const status = await module.ccall('qvx_one_shot', 'number',
      ['number', 'string', 'string', 'number'], [decrypt ? 1 : 0, keyField.value, name, wrap],
      { async: true });
    const seconds = (performance.now() - started) / 1000;

    errorsView.textContent = new TextDecoder().decode(bytesOf(errors, Infinity));
    const result = new Blob(results, { type: 'application/octet-stream' });
    const shown = [];
    filesSide.takeShown = (bytes) => shown.push(bytes);
    module.ccall('qvx_show_safely', null, ['array', 'number'],
      [bytesOf(results, shownSize), Math.min(result.size, shownSize)]);
    resultView.textContent = new TextDecoder().decode(bytesOf(shown, Infinity));
    resultState.textContent = `${status === 0 ? 'Done' : 'Stopped'}: ${source.size} bytes in, ` +
      `${result.size} bytes out, ${seconds.toFixed(2)} s` +
      (result.size > shownSize ? `; the first ${shownSize} bytes are shown.` : '.');
    if (status !== 2) {
      downloadAddress = URL.createObjectURL(result);
      download.href = downloadAddress;
      download.download = resultName(name, decrypt);
      download.textContent = `Download ${download.download}`;
      download.hidden = false;
    }
    buttons.forEach((button) => { button.disabled = false; });
    window.qvx.lastJob = { status, seconds, size: result.size, name: download.download };
    return window.qvx.lastJob;
  }
  buttons[0].addEventListener('click', () => run(false));
  buttons[1].addEventListener('click', () => run(true));

  // What tests, and a person at the browser's console, can reach.
  window.qvx = {
    terminal,
    status: undefined,
    lastJob: undefined,
    get running() { return running; },
    // Resolves once the program waits for typing with nothing typed left, and the terminal
    // shows everything it was sent.
    async settled() {
      while (running && !(takeTyped && typed.length === 0)) {
        await new Promise((resolve) => setTimeout(resolve, 5));
      }
      await new Promise((resolve) => terminal.write('', resolve));
    },
    encrypt: () => run(false),
    decrypt: () => run(true),
  };

  startDialogue();
})();
