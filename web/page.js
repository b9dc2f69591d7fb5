// The page's script: wires the program's WebAssembly (createQvx) to the terminal (xterm.js), and
// the files part to its worker (files_worker.js). All encrypting, decrypting and line editing happens in the program; this
// only moves bytes between it and the page.
(() => {
  'use strict';

  const shownSize = 64 << 10;  // bytes of a result shown on the page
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

  // The commands run in a worker, one job at a time; it reads the file's pieces as they are
  // needed.
  const workerSource = document.getElementById('qvx-files-worker').textContent;
  const worker = new Worker(URL.createObjectURL(
    new Blob([workerSource], { type: 'text/javascript' })));
  let jobDone = null;
  worker.onmessage = ({ data }) => {
    if (data.progress !== undefined) {
      progress.value = data.progress;
    } else if (data.done && jobDone) {
      jobDone(data.done);
    }
  };
  worker.onerror = (event) => {
    if (jobDone) {
      jobDone({ status: null, seconds: 0, result: new Blob([]), shown: '',
        errors: `qvx stopped: ${event.message}` });
    }
  };

  // The name of the download: NAME.row for encrypt, NAME without .row for decrypt.
  function resultName(name, decrypt) {
    if (!decrypt) {
      return `${name}.row`;
    }
    return name.endsWith('.row') && name.length > 4 ? name.slice(0, -4) : `${name}.text`;
  }

  async function run(decrypt) {
    const source = chosenFile || new Blob([textField.value]);
    const name = chosenFile ? chosenFile.name : 'text';
    const wrap = Math.max(0, Math.min(2 ** 30, Math.floor(Number(wrapField.value) || 0)));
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
    const done = await new Promise((resolve) => {
      jobDone = resolve;
      worker.postMessage({ decrypt, key: keyField.value, name, wrap, source, shownSize });
    });
    jobDone = null;
    const { status, seconds, result } = done;
    errorsView.textContent = done.errors;
    resultView.textContent = done.shown;
    resultState.textContent = `${status === 0 ? 'Done' : 'Stopped'}: ${source.size} bytes in, ` +
      `${result.size} bytes out, ${seconds.toFixed(2)} s` +
      (result.size > shownSize ? `; the first ${shownSize} bytes are shown.` : '.');
    if (status !== 2 && status !== null) {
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
