// The files part's form: the key and its advice, the row width, the typed text, and the file
// chosen or dropped anywhere on the page, which a job takes its input from.
'use strict';

// `advise(key)` is asked whenever the key field changes and holds a key; `changed()` is told
// whenever the input or the key is changed by hand (a key put in with useKey is not).
function createFilesInput({ advise, changed }) {
  const keyField = byId('key');
  const keyAdvice = byId('key-advice');
  const wrapField = byId('wrap');
  const textField = byId('text');
  const fileField = byId('file');
  const fileName = byId('file-name');
  const fileNote = byId('file-note');
  const forgetFile = byId('forget-file');

  let chosenFile = null;
  let puttingKey = false;

  function choose(file, note = '') {
    chosenFile = file;
    changed();
    fileName.textContent = file ? `${visibleName(file.name)} (${sizeText(file.size)})` :
      'or drop one anywhere on the page';
    fileNote.textContent = note;
    forgetFile.hidden = !file;
    textField.disabled = Boolean(file);
  }
  fileField.addEventListener('change', () => choose(fileField.files[0] || null));
  // Back to typing, there at once: the button goes with the file.
  forgetFile.addEventListener('click', () => {
    fileField.value = '';
    choose(null);
    textField.focus();
  });
  textField.addEventListener('input', () => changed());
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

  // Which bytes the key keeps, said as it is typed.
  keyField.addEventListener('input', () => {
    if (!puttingKey) {
      changed();
    }
    const key = keyField.value.trim();
    if (key === '') {
      keyAdvice.textContent = '';
      return;
    }
    advise(key);
  });

  return {
    keyField,
    wrapField,
    forgetFile,
    // The job's input: the file chosen, else the text typed; and the name its result is given.
    get source() { return chosenFile || new Blob([textField.value]); },
    get name() { return chosenFile ? chosenFile.name : 'text'; },
    get key() { return keyField.value.trim(); },
    get wrap() { return Math.max(0, Math.min(2 ** 30, Math.floor(Number(wrapField.value) || 0))); },
    // Puts `key` in the key field, as if typed.
    useKey(key) {
      keyField.value = key;
      puttingKey = true;
      keyField.dispatchEvent(new Event('input'));
      puttingKey = false;
    },
    // Makes `file` the input, as if chosen.
    useFile(file) {
      holdInInput(file);
      choose(file);
    },
    // The worker's advice on a key: shown where the field still holds that key.
    showAdvice(advice) {
      if (advice.key === keyField.value.trim()) {
        keyAdvice.textContent = advice.text;
        keyAdvice.classList.toggle('refused', advice.status !== 0);
      }
    },
  };
}
