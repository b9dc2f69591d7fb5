// The files part's result: the state said of a job, its progress, errors, the text shown and
// Copy, the download of what is kept on the page and the way back in, and the keys a guess found.
'use strict';

// Copy takes the whole result up to this size, else its first part.
const copySize = 1 << 20;
const copySizeText = '1 MiB';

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

// `useKey(key)` puts a key that a guess found in the key field; `goBackIn(kept)` runs the other
// command on a result kept on the page ({blob, name, decrypt, key}).
function createFilesResult({ useKey, goBackIn }) {
  const progressPart = byId('progress-part');
  const progress = byId('progress');
  const progressText = byId('progress-text');
  const errorsView = byId('errors');
  const stateView = byId('result-state');
  const resultView = byId('result');
  const copyButton = byId('copy');
  const roundTrip = byId('round-trip');
  const download = byId('download');
  const cancelButton = byId('cancel');
  const buttons = [byId('encrypt'), byId('decrypt'), byId('find-key')];
  const keysView = byId('keys');

  let downloadAddress = null;
  let kept = null;        // the last whole result kept on the page: {blob, name, decrypt, key}
  let resultBlob = null;  // what the download link offers
  let copied = '';
  let copyLabel = 'Copy';
  let copiedTimer = null;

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
  roundTrip.addEventListener('click', () => {
    if (kept) {
      goBackIn(kept);
    }
  });

  return {
    buttons,
    cancelButton,
    // While a job runs, the buttons that start one say they start nothing, but keep the focus
    // that a disabled button would lose.
    setBusy(busy) {
      buttons.forEach((button) => { button.setAttribute('aria-disabled', String(busy)); });
      cancelButton.hidden = !busy;
      progressPart.hidden = !busy;
    },
    clear() {
      errorsView.textContent = '';
      resultView.textContent = '';
      copyButton.hidden = true;
      roundTrip.hidden = true;
      clearTimeout(copiedTimer);
      download.hidden = true;
      download.classList.remove('partial');
      kept = null;
      if (downloadAddress) {
        URL.revokeObjectURL(downloadAddress);
        downloadAddress = null;
      }
    },
    // The keys a guess found go once the input or the key is changed by hand, or another guess
    // runs: until then each can be tried in turn.
    clearKeys() {
      keysView.replaceChildren();
      keysView.hidden = true;
    },
    // What is said of the job, in place of what was, or after it.
    say(text) { stateView.textContent = text; },
    // Said where a job is asked for while one runs.
    sayBusy() {
      const busy = ' A job is running: it ends first, or Cancel stops it.';
      if (!stateView.textContent.endsWith(busy)) {
        stateView.textContent += busy;
      }
    },
    add(text) { stateView.textContent += text; },
    showErrors(text) { errorsView.textContent = text; },
    startProgress() {
      progressPart.hidden = false;
      progress.value = 0;
      progressText.textContent = '';
    },
    hideProgress() { progressPart.hidden = true; },
    // Shows `done` of `total` bytes read since `started`; the fraction read.
    showProgress(done, total, started) {
      const seconds = (performance.now() - started) / 1000;
      const fraction = total > 0 ? done / total : 1;
      progress.value = fraction;
      const rate = seconds > 0 ? `, ${sizeText(done / seconds)}/s` : '';
      progressText.textContent = `${sizeText(done)} of ${sizeText(total)} read${rate}`;
      return fraction;
    },
    // The likeliest keys a guess found, listed by the module a line each (key, share, exact,
    // reads as text, the start of its text, tab-separated), each with a button that puts it in
    // the key field; what they are.
    showKeys(listed, status) {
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
          useKey(found.key);
          stateView.textContent = `The key field holds ${found.key}: Decrypt runs with it.`;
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
        stateView.textContent = 'No key found: the input holds no binary numbers to read.';
      } else {
        stateView.textContent = (status === 0 ?
          `The likeliest key is ${keys[0].key}; its text starts as shown.` :
          'Nothing here reads as text under any key: these are the likeliest.') +
          (keys.some((found) => !found.exact) ? ' A key written +N stands for every key that ' +
            'differs from it by a multiple of 256: the numbers do not name one.' : '');
      }
      return keys;
    },
    // Offers a result of `size` bytes kept on the page as blobs, named `outName` (`.partial`
    // where it is not `whole`), and, where whole, the way back in with `key`; the download's
    // name.
    offer(blobs, { size, whole, outName, inSize, decrypt, key }) {
      const blob = new Blob(blobs, { type: 'application/octet-stream' });
      resultBlob = blob;
      downloadAddress = URL.createObjectURL(blob);
      download.href = downloadAddress;
      download.download = whole ? outName : `${outName}.partial`;
      const shownName = visibleName(download.download);
      download.textContent = whole ? `Download ${shownName} (${sizeText(size)})` :
        `Download the part before the error, ${shownName} (${sizeText(size)})`;
      download.classList.toggle('partial', !whole);
      download.hidden = false;
      stateView.textContent = `${whole ? 'Done' : 'Stopped at an error: the result is partial'}` +
        `: ${sizeText(inSize)} in, ${sizeText(size)} out.`;
      if (whole) {
        kept = { blob, name: outName, decrypt, key };
        roundTrip.textContent = decrypt ? 'Encrypt this result' : 'Decrypt this result';
        roundTrip.hidden = false;
      }
      return download.download;
    },
    // Shows the start of a result of `size` bytes, and offers Copy of `copiedBytes`, its first.
    showText(shown, copiedBytes, size, decrypt) {
      resultView.textContent = shown;
      if (shown === '') {
        return;
      }
      const copiesAll = size <= copiedBytes.length;
      copied = copyText(copiedBytes, copiesAll, decrypt);
      copyLabel = copiesAll ? 'Copy' : `Copy the first ${copySizeText}`;
      copyButton.textContent = copyLabel;
      copyButton.hidden = false;
      if (size > 65536) {
        stateView.textContent += ' The first 64 KiB is shown.';
      }
      if (!copiesAll) {
        stateView.textContent += ` Copy takes the first ${copySizeText}.`;
      }
    },
    // The result kept on the page, whole or the part before an error, as a Blob; null when none.
    get result() { return downloadAddress ? resultBlob : null; },
  };
}
