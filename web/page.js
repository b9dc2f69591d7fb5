// The page's script: wires the program's WebAssembly (createQvx) to the terminal (xterm.js), and
// the files part to its worker (files_worker.js), which it starts anew after a job fails or is
// cancelled. All encrypting, decrypting and line editing happens in the program; this only moves
// bytes between it and the page, and stores the result.
(() => {
  'use strict';

  const byId = (id) => document.getElementById(id);
  const encoder = new TextEncoder();

  // Sizes as people read them: 1.5 MiB, 12 bytes.
  function sizeText(bytes) {
    const units = ['bytes', 'KiB', 'MiB', 'GiB', 'TiB'];
    let unit = 0;
    let value = bytes;
    while (value >= 1024 && unit < units.length - 1) {
      value /= 1024;
      unit += 1;
    }
    return unit === 0 ? `${bytes} ${bytes === 1 ? 'byte' : 'bytes'}` :
      `${value.toFixed(value < 10 ? 2 : 1)} ${units[unit]}`;
  }

  // ---- The console ----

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
    window.qvx.status = status;
    consoleState.textContent +=
      'qvx has ended. Press Enter in the terminal, or Start again, to begin a new session.';
    restartButton.hidden = false;
  }
  restartButton.addEventListener('click', startDialogue);

  // ---- Files and text ----

  const keyField = byId('key');
  const keyAdvice = byId('key-advice');
  const wrapField = byId('wrap');
  const textField = byId('text');
  const fileField = byId('file');
  const fileName = byId('file-name');
  const fileNote = byId('file-note');
  const forgetFile = byId('forget-file');
  const toFileChoice = byId('to-file-choice');
  const toFile = byId('to-file');
  const progressPart = byId('progress-part');
  const progress = byId('progress');
  const progressText = byId('progress-text');
  const errorsView = byId('errors');
  const resultState = byId('result-state');
  const resultView = byId('result');
  const copyButton = byId('copy');
  const roundTrip = byId('round-trip');
  const download = byId('download');
  const cancelButton = byId('cancel');
  const buttons = [byId('encrypt'), byId('decrypt'), byId('find-key')];
  const keysView = byId('keys');

  // Bytes of a result the page hands on at once, which the worker fills again once stored.
  const chunkSize = 16 << 20;
  // Copy takes the whole result up to this size, else its first part.
  const copySize = 1 << 20;
  const copySizeText = '1 MiB';
  // A result kept on the page is at most a quarter of the memory the browser says it has (at
  // most 4 GiB), or 1 GiB where it does not say; larger ones go to a file or the program.
  const defaultBudget = Math.min(4, (navigator.deviceMemory || 4) / 4) * 2 ** 30;
  const canSave = typeof window.showSaveFilePicker === 'function';
  toFileChoice.hidden = !canSave;

  // A name as results are shown: controls visible, and the characters that would turn the text
  // around (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) as <U+202E>, so that a
  // name cannot reorder the page's own words. Only for showing: files keep their names.
  function visibleName(name) {
    return name.replace(/[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g,
      (character) => {
        const code = character.charCodeAt(0);
        if (code < 0x20 || code === 0x7f) {
          return `^${String.fromCharCode(code ^ 0x40)}`;
        }
        return `<U+${code.toString(16).toUpperCase().padStart(4, '0')}>`;
      });
  }

  let chosenFile = null;
  let downloadAddress = null;
  let lastCommandDecrypts = false;
  let job = null;  // the job running, from its click until its end is shown
  let jobs = 0;    // jobs started, which number them
  let kept = null; // the last whole result kept on the page: {blob, name, decrypt, key}
  let resultBlob = null;  // what the download link offers

  function choose(file, note = '') {
    chosenFile = file;
    fileName.textContent = file ? `${visibleName(file.name)} (${sizeText(file.size)})` :
      'or drop one anywhere on the page';
    fileNote.textContent = note;
    forgetFile.hidden = !file;
    textField.disabled = Boolean(file);
  }
  fileField.addEventListener('change', () => choose(fileField.files[0] || null));
  forgetFile.addEventListener('click', () => {
    fileField.value = '';
    choose(null);
  });
  // The file input holds the file chosen some other way too, so that it says which it is.
  function holdInInput(file) {
    try {
      const list = new DataTransfer();
      list.items.add(file);
      fileField.files = list.files;
    } catch (error) {
      // An engine that cannot set a file input's files: the name beside it still says.
    }
  }
  // A file dropped anywhere on the page is the one to run on; a folder is not a file.
  let dragDepth = 0;
  document.addEventListener('dragenter', (event) => {
    event.preventDefault();
    dragDepth += 1;
    document.body.classList.add('dragging');
  });
  document.addEventListener('dragleave', () => {
    dragDepth = Math.max(0, dragDepth - 1);
    if (dragDepth === 0) {
      document.body.classList.remove('dragging');
    }
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    dragDepth = 0;
    document.body.classList.remove('dragging');
    const dropped = event.dataTransfer;
    if (!dropped || dropped.files.length === 0) {
      return;
    }
    const item = [...(dropped.items || [])].find((each) => each.kind === 'file');
    const entry = item && item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
    const file = dropped.files[0];
    if (entry && entry.isDirectory) {
      fileNote.textContent = `${visibleName(file.name)} is a folder, not a file: drop or ` +
        'choose one file.';
      return;
    }
    const count = dropped.files.length;
    holdInInput(file);
    choose(file, count > 1 ? `${count} files were dropped: only the first, ` +
      `${visibleName(file.name)}, is used.` : '');
  });

  // The worker, started when a job or the key's advice needs it, and again after a job failed or
  // was cancelled; its script's address is given up with it.
  const workerSource = () => byId('qvx-files-worker').textContent;
  let worker = null;
  let workerAddress = null;
  let workers = 0;
  function workerForJob() {
    if (worker === null) {
      workerAddress = URL.createObjectURL(new Blob([workerSource()], { type: 'text/javascript' }));
      workers += 1;
      const started = new Worker(workerAddress, { name: `qvx-files-${Date.now()}-${workers}` });
      worker = started;
      started.onmessage = ({ data }) => {
        if (data.holding) {
          watchWorker(started, data.holding);
        } else if (data.advice) {
          showAdvice(data.advice);
        } else if (job && job.heard && (data.job === job.id || data.job === null)) {
          // A message of a job that has ended is dropped: nothing of it reaches the next.
          job.heard(data);
        }
      };
      started.onerror = (event) => {
        event.preventDefault();
        if (job && job.heard) {
          job.heard({ failed: event.message || 'the worker stopped' });
        }
      };
      started.onmessageerror = () => job && job.heard &&
        job.heard({ failed: 'a message could not be read' });
    }
    return worker;
  }
  function endWorker() {
    if (worker !== null) {
      worker.terminate();
      worker = null;
      URL.revokeObjectURL(workerAddress);
      workerAddress = null;
    }
  }
  // The worker holds a lock named as it is for its life: the page is given the same lock once it
  // has ended, which, while it is still the page's worker, it did without a word.
  function watchWorker(watched, name) {
    navigator.locks.request(name, () => {
      if (worker === watched) {
        endWorker();
        if (job && job.heard) {
          job.heard({ failed: 'the worker ended without a result' });
        }
      }
    }).catch(() => {});
  }

  // Which bytes the key keeps, said as it is typed.
  function showAdvice(advice) {
    if (advice.key === keyField.value.trim()) {
      keyAdvice.textContent = advice.text;
      keyAdvice.classList.toggle('refused', advice.status !== 0);
    }
  }
  keyField.addEventListener('input', () => {
    const key = keyField.value.trim();
    if (key === '') {
      keyAdvice.textContent = '';
      return;
    }
    workerForJob().postMessage({ advise: key });
  });

  // The name of the download: NAME.row for encrypt, NAME without .row for decrypt.
  function resultName(name, decrypt) {
    if (!decrypt) {
      return `${name}.row`;
    }
    return name.endsWith('.row') && name.length > 4 ? name.slice(0, -4) : `${name}.text`;
  }

  function quoted(name) {
    return `'${name.replace(/'/g, "'\\''")}'`;
  }

  // Where the result goes: kept on the page as blobs a chunk, or written to a file as it comes.
  class ResultStore {
    constructor(writer) {
      this.writer = writer;
      this.blobs = [];
      this.held = 0;
      this.mostHeld = 0;
      this.queue = Promise.resolve();
      this.failure = null;
    }

    // Stores `chunk` after those before it, then hands its memory back to the worker.
    take(chunk, from, id) {
      this.held += chunk.length;
      this.mostHeld = Math.max(this.mostHeld, this.held);
      this.queue = this.queue.then(async () => {
        if (this.failure === null) {
          try {
            if (this.writer) {
              await this.writer.write(chunk);
            } else {
              this.blobs.push(new Blob([chunk]));
            }
          } catch (error) {
            this.failure = error;
          }
        }
        this.held -= chunk.length;
        from.postMessage({ job: id, stored: chunk.buffer }, [chunk.buffer]);
      });
    }

    async stored() {
      await this.queue;
      if (this.failure !== null) {
        throw this.failure;
      }
    }

    async discard() {
      this.blobs = [];
      if (this.writer) {
        await this.writer.abort().catch(() => {});
      }
    }
  }

  function setBusy(busy) {
    buttons.forEach((button) => { button.disabled = busy; });
    cancelButton.hidden = !busy;
    progressPart.hidden = !busy;
  }

  let copyLabel = 'Copy';
  let copiedTimer = null;
  function clearResult() {
    errorsView.textContent = '';
    resultView.textContent = '';
    copyButton.hidden = true;
    roundTrip.hidden = true;
    keysView.replaceChildren();
    keysView.hidden = true;
    clearTimeout(copiedTimer);
    download.hidden = true;
    download.classList.remove('partial');
    kept = null;
    if (downloadAddress) {
      URL.revokeObjectURL(downloadAddress);
      downloadAddress = null;
    }
  }

  function showProgress(done, total, started) {
    const seconds = (performance.now() - started) / 1000;
    const fraction = total > 0 ? done / total : 1;
    progress.value = fraction;
    job.progress.push(fraction);
    const rate = seconds > 0 ? `, ${sizeText(done / seconds)}/s` : '';
    progressText.textContent = `${sizeText(done)} of ${sizeText(total)} read${rate}`;
  }

  // Asks where to save, when the result is to go to a file: a writer, or null if none was chosen.
  async function chooseSaveFile(name) {
    const handle = await window.showSaveFilePicker({ suggestedName: name });
    const writable = await handle.createWritable();
    return { handle, writer: writable.getWriter() };
  }

  // The likeliest keys a guess found, listed by the module a line each (key, share, exact, reads
  // as text, the start of its text, tab-separated), each with a button that puts it in the key
  // field; what they are.
  function showKeys(listed, status) {
    const keys = listed.split('\n').filter((line) => line !== '').map((line) => {
      const [key, share, exact, text, ...start] = line.split('\t');
      return { key, share: Number(share), exact: exact === '1', text: text === '1',
        start: start.join('\t') };
    });
    for (const found of keys) {
      const item = document.createElement('li');
      const use = document.createElement('button');
      use.type = 'button';
      use.textContent = `Use ${found.key}`;
      use.addEventListener('click', () => {
        keyField.value = found.key;
        keyField.dispatchEvent(new Event('input'));
        keyField.focus();
        resultState.textContent = `The key field holds ${found.key}: Decrypt runs with it.`;
      });
      const share = document.createElement('span');
      share.className = 'share';
      share.textContent = `${(found.share * 100).toFixed(1)}%`;
      const start = document.createElement('code');
      start.textContent = found.start;
      item.append(use, share, start);
      keysView.append(item);
    }
    keysView.hidden = keys.length === 0;
    if (keys.length === 0) {
      resultState.textContent = 'No key found: the input holds no binary numbers to read.';
    } else {
      resultState.textContent = (status === 0 ?
        `The likeliest key is ${keys[0].key}; its text starts as shown.` :
        'Nothing here reads as text under any key: these are the likeliest.') +
        (keys.some((found) => !found.exact) ? ' A key written +N stands for every key that ' +
          'differs from it by a multiple of 256: the numbers do not name one.' : '');
    }
    return keys;
  }

  // What Copy puts on the clipboard: the result's first bytes as text; where they are not all of
  // it, a row's cut after its last whole number, a text's after its last whole character.
  function copyText(bytes, whole, decrypt) {
    if (whole || decrypt) {
      return new TextDecoder().decode(bytes, { stream: !whole });
    }
    let end = bytes.length;
    while (end > 0 && bytes[end - 1] !== 0x20 && bytes[end - 1] !== 0x0a) {
      end -= 1;
    }
    return new TextDecoder().decode(bytes.subarray(0, end));
  }
  let copied = '';

  // Runs encrypt, decrypt or guess (finds the key) on the chosen file or the typed text. One job
  // runs at a time: a job asked for while one runs is not started.
  async function run(command) {
    if (job) {
      return null;
    }
    const started = performance.now();
    jobs += 1;
    job = { id: jobs, progress: [], heard: null, pump: null };
    const current = job;
    setBusy(true);
    try {
      return await runJob(current, command, started);
    } finally {
      // However it ended, its input is given up: no piece of it is read or sent again.
      if (current.pump) {
        current.pump.stop();
      }
      job = null;
      setBusy(false);
    }
  }

  async function runJob(current, command, started) {
    const decrypt = command === 'decrypt';
    const guess = command === 'guess';
    if (!guess) {
      lastCommandDecrypts = decrypt;
    }
    const source = chosenFile || new Blob([textField.value]);
    const name = chosenFile ? chosenFile.name : 'text';
    const outName = resultName(name, decrypt);
    const wrap = Math.max(0, Math.min(2 ** 30, Math.floor(Number(wrapField.value) || 0)));
    const key = keyField.value.trim();
    clearResult();
    progressPart.hidden = true;
    const finish = (outcome) => {
      window.qvx.lastJob = { ...outcome, progress: current.progress,
        seconds: (performance.now() - started) / 1000 };
      return window.qvx.lastJob;
    };

    let save = null;
    if (toFile.checked && canSave && !guess) {
      try {
        save = await chooseSaveFile(outName);
      } catch (error) {
        resultState.textContent = error.name === 'AbortError' ?
          'Not run: no file was chosen to save to.' : `Not run: ${error.message}`;
        return finish({ status: null, outcome: 'not run' });
      }
    }

    progressPart.hidden = false;
    progress.value = 0;
    progressText.textContent = '';
    resultState.textContent = `${guess ? 'Finding the key of' : decrypt ? 'Decrypting' :
      'Encrypting'} ${sizeText(source.size)}…`;
    const store = new ResultStore(save && save.writer);
    const thread = workerForJob();
    const budget = save ? null : window.qvx.memoryBudget;
    const heard = await new Promise((resolve) => {
      current.heard = (data) => {
        if (data.progress) {
          showProgress(data.progress.done, data.progress.total, started);
        } else if (data.chunk) {
          store.take(data.chunk, thread, current.id);
        } else if (data.read) {
          // This worker may not read the page's files: the page reads them for it.
          current.pump = current.pump || new PiecePump(source,
            (message, transfer) => thread.postMessage({ ...message, job: current.id }, transfer));
          current.pump.give(data.read);
        } else if (data.readEnd) {
          if (current.pump) {
            current.pump.stop();
          }
        } else {
          current.heard = () => {};
          resolve(data);
        }
      };
      thread.postMessage({ run: { id: current.id, command: guess ? 2 : decrypt ? 1 : 0, key, name,
        wrap, source, chunkSize, budget, copySize, probe: new Blob(['q']) } });
    });

    if (heard.tooLarge) {
      errorsView.textContent = `The result could be up to ${sizeText(heard.tooLarge)}, more ` +
        `than this page keeps in memory (${sizeText(budget)}). ` +
        (canSave ? 'Tick "Save the result straight to a file" to write it to a file of any ' +
          'size, or run' : 'Run') +
        ` the program: qvx ${decrypt ? 'decrypt' : 'encrypt'} KEY ${quoted(name)} > ` +
        `${quoted(outName)}`;
      resultState.textContent = 'Not run.';
      return finish({ status: null, outcome: 'too large' });
    }
    if (heard.done) {
      try {
        await store.stored();
      } catch (error) {
        heard.failed = `the result could not be saved: ${error.message}`;
      }
    }
    if (!heard.done || heard.failed) {
      endWorker();
      await store.discard();
      if (heard.cancelled) {
        resultState.textContent = 'Cancelled: nothing of the result is kept.';
        return finish({ status: null, outcome: 'cancelled' });
      }
      errorsView.textContent = `qvx stopped: ${heard.failed}`;
      resultState.textContent = 'Failed: nothing of the result is kept. The next job starts afresh.';
      return finish({ status: null, outcome: 'failed' });
    }

    const { status, whole, size, errors, shown } = heard.done;
    errorsView.textContent = errors;
    if (guess) {
      const keys = showKeys(shown, status);
      return finish({ status, outcome: 'done', keys });
    }
    let link = null;
    if (status === 2) {
      await store.discard();
      resultState.textContent = 'Not run: the key is refused.';
    } else if (save) {
      if (whole) {
        await save.writer.close();
        resultState.textContent = `Saved ${sizeText(size)} to ${visibleName(save.handle.name)}.`;
      } else {
        await store.discard();
        resultState.textContent = 'Stopped at an error: nothing was saved.';
      }
    } else if (size === 0) {
      resultState.textContent = whole ? 'Done: the result is empty.' :
        'Stopped at an error, before any result.';
    } else {
      const blob = new Blob(store.blobs, { type: 'application/octet-stream' });
      resultBlob = blob;
      store.blobs = [];
      downloadAddress = URL.createObjectURL(blob);
      download.href = downloadAddress;
      download.download = whole ? outName : `${outName}.partial`;
      const shownName = visibleName(download.download);
      download.textContent = whole ? `Download ${shownName} (${sizeText(size)})` :
        `Download the part before the error, ${shownName} (${sizeText(size)})`;
      download.classList.toggle('partial', !whole);
      download.hidden = false;
      link = download.download;
      resultState.textContent = `${whole ? 'Done' : 'Stopped at an error: the result is partial'}` +
        `: ${sizeText(source.size)} in, ${sizeText(size)} out.`;
      if (whole) {
        kept = { blob, name: outName, decrypt, key };
        roundTrip.textContent = decrypt ? 'Encrypt this result' : 'Decrypt this result';
        roundTrip.hidden = false;
      }
    }
    resultView.textContent = shown;
    if (shown !== '') {
      const copiesAll = size <= heard.done.copied.length;
      copied = copyText(heard.done.copied, copiesAll, decrypt);
      copyLabel = copiesAll ? 'Copy' : `Copy the first ${copySizeText}`;
      copyButton.textContent = copyLabel;
      copyButton.hidden = false;
      if (size > 65536) {
        resultState.textContent += ' The first 64 KiB is shown.';
      }
      if (!copiesAll) {
        resultState.textContent += ` Copy takes the first ${copySizeText}.`;
      }
    }
    const seconds = (performance.now() - started) / 1000;
    resultState.textContent += ` ${seconds.toFixed(2)} s.`;
    return finish({ status, whole, size, name: link, outcome: 'done', mostHeld: store.mostHeld });
  }
  buttons[0].addEventListener('click', () => run('encrypt'));
  buttons[1].addEventListener('click', () => run('decrypt'));
  buttons[2].addEventListener('click', () => run('guess'));
  cancelButton.addEventListener('click', () => {
    if (job && job.heard) {
      job.heard({ cancelled: true });
    }
  });
  // Enter in a field runs the command run last.
  for (const field of [keyField, wrapField]) {
    field.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        run(lastCommandDecrypts ? 'decrypt' : 'encrypt');
      }
    });
  }
  // The result, back in as the input with the same key: no download and upload.
  roundTrip.addEventListener('click', () => {
    if (kept && !job) {
      const file = new File([kept.blob], kept.name);
      const command = kept.decrypt ? 'encrypt' : 'decrypt';
      keyField.value = kept.key;
      holdInInput(file);
      choose(file);
      run(command);
    }
  });

  copyButton.addEventListener('click', async () => {
    const text = copied;
    try {
      await navigator.clipboard.writeText(text);
    } catch (error) {
      // Where the clipboard API is refused, a selection copies as Ctrl-C does.
      const field = document.createElement('textarea');
      field.value = text;
      document.body.append(field);
      field.select();
      document.execCommand('copy');
      field.remove();
    }
    copyButton.textContent = 'Copied';
    clearTimeout(copiedTimer);
    copiedTimer = setTimeout(() => { copyButton.textContent = copyLabel; }, 1500);
  });

  // What tests, and a person at the browser's console, can reach.
  window.qvx = {
    terminal,
    status: undefined,
    lastJob: undefined,
    memoryBudget: defaultBudget,
    get running() { return running; },
    get busy() { return job !== null; },
    // The result kept on the page, whole or the part before an error, as a Blob; null when none.
    get result() { return downloadAddress ? resultBlob : null; },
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
    encrypt: () => run('encrypt'),
    decrypt: () => run('decrypt'),
    guess: () => run('guess'),
  };

  startDialogue();
})();
