// The page's script: the console (console.js) and the files part, whose form (files_input.js),
// jobs on their worker (jobs.js) and result (files_result.js) this wires together, one job at a
// time; and what tests, and a person at the browser's console, can reach.
(() => {
  'use strict';

  const consoleRoom = startConsole();

  // Bytes of a result the page hands on at once, which the worker fills again once stored.
  const chunkSize = 16 << 20;
  // A result kept on the page is at most a quarter of the memory the browser says it has (at
  // most 4 GiB), or 1 GiB where it does not say; larger ones go to a file or the program.
  const defaultBudget = Math.min(4, (navigator.deviceMemory || 4) / 4) * 2 ** 30;
  const canSave = typeof window.showSaveFilePicker === 'function';
  const toFile = byId('to-file');
  byId('to-file-choice').hidden = !canSave;

  let lastCommandDecrypts = false;
  let busy = false;  // from a job's click until its end is shown

  const jobs = createJobs({ showAdvice: (advice) => input.showAdvice(advice) });
  const input = createFilesInput({ advise: (key) => jobs.advise(key),
    changed: () => result.clearKeys() });
  const result = createFilesResult({
    useKey(key) {
      input.useKey(key);
      input.keyField.focus();
      // The page says that Decrypt runs with it: so does Enter in the field.
      lastCommandDecrypts = true;
    },
    goBackIn(kept) {
      if (busy) {
        result.sayBusy();
        return;
      }
      input.useKey(kept.key);
      input.useFile(new File([kept.blob], kept.name));
      // The button goes with the result: the focus waits on the way back to typing.
      input.forgetFile.focus();
      run(kept.decrypt ? 'encrypt' : 'decrypt');
    },
  });

  // Asks where to save, when the result is to go to a file: a writer, or null if none was chosen.
  async function chooseSaveFile(name) {
    const handle = await window.showSaveFilePicker({ suggestedName: name });
    const writable = await handle.createWritable();
    return { handle, writer: writable.getWriter() };
  }

  // Runs encrypt, decrypt or guess (finds the key) on the chosen file or the typed text. One job
  // runs at a time: a job asked for while one runs is not started.
  async function run(command) {
    if (busy) {
      result.sayBusy();
      return null;
    }
    busy = true;
    result.setBusy(true);
    const started = performance.now();
    try {
      return await runJob(command, started);
    } catch (error) {
      // Whatever stops a job on the page's side (a worker the browser will not start, a result
      // it cannot hold) is said as a worker's failure is: a click never ends in silence.
      jobs.endWorker();
      result.showErrors(`qvx stopped: ${error && error.name ? `${error.name}: ` : ''}` +
        `${error && error.message ? error.message : error}`);
      result.say('Failed: nothing of the result is kept. The next job starts afresh.');
      window.qvx.lastJob = { status: null, outcome: 'failed', progress: [],
        seconds: (performance.now() - started) / 1000 };
      return window.qvx.lastJob;
    } finally {
      busy = false;
      result.setBusy(false);
    }
  }

  async function runJob(command, started) {
    const decrypt = command === 'decrypt';
    const guess = command === 'guess';
    if (!guess) {
      lastCommandDecrypts = decrypt;
    }
    const { source, name, key, wrap } = input;
    const outName = resultName(name, decrypt);
    const fractions = [];
    result.clear();
    if (guess) {
      result.clearKeys();
    }
    result.hideProgress();
    const finish = (outcome) => {
      window.qvx.lastJob = { ...outcome, progress: fractions,
        seconds: (performance.now() - started) / 1000 };
      return window.qvx.lastJob;
    };

    let save = null;
    if (toFile.checked && canSave && !guess) {
      try {
        save = await chooseSaveFile(outName);
      } catch (error) {
        result.say(error.name === 'AbortError' ? 'Not run: no file was chosen to save to.' :
          `Not run: ${error.message}`);
        return finish({ status: null, outcome: 'not run' });
      }
    }

    result.startProgress();
    result.say(`${guess ? 'Finding the key of' : decrypt ? 'Decrypting' : 'Encrypting'} ` +
      `${sizeText(source.size)}…`);
    const store = new ResultStore(save && save.writer);
    const budget = save ? null : window.qvx.memoryBudget;
    const heard = await jobs.run({ command: guess ? 2 : decrypt ? 1 : 0, key, name, wrap, source,
      chunkSize, budget, copySize }, store,
    (done, total) => fractions.push(result.showProgress(done, total, started)));

    if (heard.tooLarge) {
      result.showErrors(`The result could be up to ${sizeText(heard.tooLarge)}, more ` +
        `than this page keeps in memory (${sizeText(budget)}). ` +
        (canSave ? 'Tick "Save the result straight to a file" to write it to a file of any ' +
          'size, or run' : 'Run') +
        ` the program: qvx ${decrypt ? 'decrypt' : 'encrypt'} KEY ${quoted(name)} > ` +
        `${quoted(outName)}`);
      result.say('Not run.');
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
      jobs.endWorker();
      await store.discard();
      if (heard.cancelled) {
        result.say('Cancelled: nothing of the result is kept.');
        return finish({ status: null, outcome: 'cancelled' });
      }
      result.showErrors(`qvx stopped: ${heard.failed}`);
      result.say('Failed: nothing of the result is kept. The next job starts afresh.');
      return finish({ status: null, outcome: 'failed' });
    }

    const { status, whole, size, errors, shown } = heard.done;
    result.showErrors(errors);
    if (guess) {
      const keys = result.showKeys(shown, status);
      return finish({ status, outcome: 'done', keys });
    }
    let link = null;
    if (status === 2) {
      await store.discard();
      result.say('Not run: the key is refused.');
    } else if (save) {
      if (whole) {
        await save.writer.close();
        result.say(`Saved ${sizeText(size)} to ${visibleName(save.handle.name)}.`);
      } else {
        await store.discard();
        result.say('Stopped at an error: nothing was saved.');
      }
    } else if (size === 0) {
      result.say(whole ? 'Done: the result is empty.' : 'Stopped at an error, before any result.');
    } else {
      link = result.offer(store.blobs, { size, whole, outName, inSize: source.size, decrypt, key });
      store.blobs = [];
    }
    result.showText(shown, heard.done.copied, size, decrypt);
    const seconds = (performance.now() - started) / 1000;
    result.add(` ${seconds.toFixed(2)} s.`);
    return finish({ status, whole, size, name: link, outcome: 'done', mostHeld: store.mostHeld,
      slices: heard.slices || 1 });
  }
  result.buttons[0].addEventListener('click', () => run('encrypt'));
  result.buttons[1].addEventListener('click', () => run('decrypt'));
  result.buttons[2].addEventListener('click', () => run('guess'));
  result.cancelButton.addEventListener('click', () => jobs.cancel());
  // Enter in a field runs the command run last, or the one the page named last.
  for (const field of [input.keyField, input.wrapField]) {
    field.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        run(lastCommandDecrypts ? 'decrypt' : 'encrypt');
      }
    });
  }

  window.qvx = {
    terminal: consoleRoom.terminal,
    get status() { return consoleRoom.status; },
    lastJob: undefined,
    memoryBudget: defaultBudget,
    // When a decrypt runs in slices, and in how many at most.
    slicing,
    get running() { return consoleRoom.running; },
    get busy() { return busy; },
    // The result kept on the page, whole or the part before an error, as a Blob; null when none.
    get result() { return result.result; },
    setSize: (columns, rows) => consoleRoom.setSize(columns, rows),
    settled: () => consoleRoom.settled(),
    encrypt: () => run('encrypt'),
    decrypt: () => run('decrypt'),
    guess: () => run('guess'),
  };
})();
