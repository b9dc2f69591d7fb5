// The page's files part: the same rows and texts as the native one-shot commands, for chosen
// files and typed text, with their errors, notes, progress and downloads.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';

import { launch, nativeOneShot, openPage, temporaryFolder } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The page, and a way to its downloads.
async function filesPage() {
  const opened = await openPage(browser);
  opened.downloads = await opened.page.createCDPSession();
  return opened;
}

// Runs encrypt or decrypt on the page with `key`, on `file` (a path) or else on the text typed;
// returns the job's outcome and the errors shown. A job that has not ended in `timeout` ms fails.
async function runJob(page, { command, key, file, text, wrap, timeout = 300000 }) {
  const input = await page.$('#file');
  if (file) {
    await input.uploadFile(file);
  } else {
    await page.evaluate(() => document.getElementById('forget-file').click());
    await page.$eval('#text', (field, value) => { field.value = value; }, text);
  }
  await page.$eval('#key', (field, value) => { field.value = value; }, key);
  await page.$eval('#wrap', (field, value) => { field.value = value; }, String(wrap || 0));
  await page.evaluate(() => { window.qvx.lastJob = undefined; });
  await page.click(`#${command}`);
  await page.waitForFunction(() => window.qvx.lastJob, { timeout });
  return {
    ...(await page.evaluate(() => window.qvx.lastJob)),
    errors: await page.$eval('#errors', (view) => view.textContent),
    shown: await page.$eval('#result', (view) => view.textContent),
  };
}

// Clicks the download link and waits for the whole file, in a folder of its own; its name and
// bytes.
async function downloadResult(page, downloads) {
  const folder = temporaryFolder();
  await downloads.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  const name = await page.$eval('#download', (link) => link.download);
  const file = path.join(folder, name);
  await page.click('#download');
  for (let tries = 0; tries < 3000; tries += 1) {
    if (existsSync(file) && !readdirSync(folder).some((entry) => entry.endsWith('.crdownload'))) {
      return { name, bytes: readFileSync(file) };
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  throw new Error(`no download of ${name}`);
}

test('every byte value goes there and back, with several keys, as the program does it', async () => {
  const { page, problems, downloads } = await filesPage();
  const folder = temporaryFolder();
  const original = path.join(folder, 'bytes.bin');
  const everyByte = Buffer.from([...Array(256).keys(), ...Array(256).keys()].reverse());
  writeFileSync(original, everyByte);
  // Bytes from 0x80 up are negative codes: only a key of +128 or more brings back every byte.
  for (const key of ['+128', '+ 200', '- -131', '+65535']) {
    const encrypted = await runJob(page, { command: 'encrypt', key, file: original });
    assert.equal(encrypted.status, 0, `${key}: ${encrypted.errors}`);
    const row = await downloadResult(page, downloads);
    assert.equal(row.name, 'bytes.bin.row');
    assert.deepEqual(row.bytes, nativeOneShot(['encrypt', key, original]).output, key);

    const rowFile = path.join(folder, 'bytes.bin.row');
    writeFileSync(rowFile, row.bytes);
    const decrypted = await runJob(page, { command: 'decrypt', key, file: rowFile });
    assert.equal(decrypted.status, 0, `${key}: ${decrypted.errors}`);
    const text = await downloadResult(page, downloads);
    assert.equal(text.name, 'bytes.bin');
    assert.deepEqual(text.bytes, everyByte, key);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test('a 50 MiB file is read in pieces, with its progress shown', async () => {
  const { page, problems, downloads } = await filesPage();
  const folder = temporaryFolder();
  const text = Buffer.alloc(7 << 20);
  for (let at = 0; at < text.length; at += 1) {
    text[at] = 0x20 + ((at * 2654435761) >>> 7) % 95;
  }
  const rowFile = path.join(folder, 'large.row');
  writeFileSync(rowFile, nativeOneShot(['encrypt', '+3'], { input: text }).output);
  const size = readFileSync(rowFile).length;
  assert.ok(size >= 50 << 20, `the row is ${size} bytes`);

  const job = await runJob(page, { command: 'decrypt', key: '+3', file: rowFile });
  assert.equal(job.status, 0, job.errors);
  // Every value the bar took, as the page kept them: however busy the machine, the bar moved
  // through the file.
  const between = new Set(job.progress.filter((value) => value > 0 && value < 1));
  assert.ok(between.size >= 3, `progress seen: ${job.progress.join(', ')}`);
  assert.equal(job.progress[job.progress.length - 1], 1);
  assert.deepEqual(job.progress, [...job.progress].sort((a, b) => a - b));
  // Idle, there is no bar.
  assert.equal(await page.$eval('#progress-part', (part) => part.hidden), true);
  assert.match(await page.$eval('#result-state', (state) => state.textContent), /MiB in/);
  assert.deepEqual((await downloadResult(page, downloads)).bytes, text);
  assert.deepEqual(problems, []);
  await page.close();
});

test('errors and notes are the program\'s, with the line and column of a stray byte', async () => {
  const { page, problems, downloads } = await filesPage();
  const folder = temporaryFolder();
  const cases = [
    { command: 'decrypt', key: '+0', text: '1000001 1000010\n10x1 11' },
    { command: 'encrypt', key: '-98', text: 'abc' },
    { command: 'decrypt', key: '+1', text: '\uFEFF1000010 1000011\r\n1000100 \u00e9' },
  ];
  for (const job of cases) {
    writeFileSync(path.join(folder, 'text'), job.text);
    const native = nativeOneShot([job.command, job.key, 'text'], { cwd: folder });
    const shown = await runJob(page, job);
    assert.equal(shown.errors, native.errors);
    assert.notEqual(native.errors, '');
    assert.equal(shown.status, native.status);
    assert.deepEqual((await downloadResult(page, downloads)).bytes, native.output);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test('typed text and wrapped rows, and a key that is refused', async () => {
  const { page, problems } = await filesPage();
  const folder = temporaryFolder();
  writeFileSync(path.join(folder, 'text'), 'héllo, wörld');
  const native = nativeOneShot(['encrypt', '-w', '30', '+1', 'text'], { cwd: folder });
  const wrapped = await runJob(page, { command: 'encrypt', key: '+1', text: 'héllo, wörld',
    wrap: 30 });
  assert.equal(wrapped.shown, native.output.toString());

  for (const key of ['+x', '3', 'env:HOME', '']) {
    const refused = await runJob(page, { command: 'encrypt', key, text: 'a' });
    assert.equal(refused.status, 2, key);
    assert.match(refused.errors, /^qvx: (invalid key|no key)/, key);
    assert.equal(await page.$eval('#download', (link) => link.hidden), true, key);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test('a decrypted text is shown with its controls visible', async () => {
  const { page, problems } = await filesPage();
  // ESC [ 2 J, a BEL, a line feed, a C1 control and a tab.
  const job = await runJob(page, { command: 'decrypt', key: '+0',
    text: '11011 1011011 110010 1001010 111 1010 11000010 10011011 1001 1000001' });
  assert.equal(job.status, 0);
  assert.equal(job.shown, '^[[2J^G\nM-^[\tA');
  assert.deepEqual(problems, []);
  await page.close();
});

test('a file dropped anywhere on the page is the one encrypted, and its name the download\'s', async () => {
  const { page, problems, downloads } = await filesPage();
  await page.evaluate(() => {
    const dropped = new DataTransfer();
    dropped.items.add(new File(['dropped text'], 'dropped.txt'));
    document.getElementById('console-heading').dispatchEvent(
      new DragEvent('drop', { dataTransfer: dropped, bubbles: true, cancelable: true }));
  });
  assert.match(await page.$eval('#file-name', (label) => label.textContent), /dropped\.txt/);
  // The file input holds it too, so that it says which file is chosen.
  assert.equal(await page.$eval('#file', (input) => input.files[0] && input.files[0].name),
    'dropped.txt');
  await page.$eval('#key', (field) => { field.value = '+128'; });
  await page.evaluate(() => { window.qvx.lastJob = undefined; });
  await page.click('#encrypt');
  await page.waitForFunction(() => window.qvx.lastJob);
  const row = await downloadResult(page, downloads);
  assert.equal(row.name, 'dropped.txt.row');
  assert.deepEqual(row.bytes, nativeOneShot(['encrypt', '+128'], { input: 'dropped text' }).output);
  assert.deepEqual(problems, []);
  await page.close();
});

// Runs the job the fields hold now and waits for its end.
async function runAsFieldsSay(page, command) {
  await page.evaluate(() => { window.qvx.lastJob = undefined; });
  await page.click(`#${command}`);
  await page.waitForFunction(() => window.qvx.lastJob, { timeout: 300000 });
  return page.evaluate(() => window.qvx.lastJob);
}

// What the files part offers once a job has ended.
const offered = (page) => page.evaluate(() => ({
  errors: document.getElementById('errors').textContent,
  state: document.getElementById('result-state').textContent,
  download: document.getElementById('download').hidden ? null :
    document.getElementById('download').download,
  buttons: ['encrypt', 'decrypt'].map((id) =>
    document.getElementById(id).getAttribute('aria-disabled') === 'true'),
  cancel: document.getElementById('cancel').hidden,
  bar: document.getElementById('progress-part').hidden,
}));

test('whatever stops the worker is one error line, the buttons come back, and the next job works',
  async () => {
    const { page, problems } = await filesPage();
    const original = await page.$eval('#qvx-files-worker', (script) => script.textContent);
    // Each fault added to the worker's script, which the page starts a new worker from.
    const faults = [
      { name: 'a throw', said: 'RangeError: Array buffer allocation failed',
        script: "ready.then((m) => { m._qvx_job_feed = () => { throw new RangeError('Array buffer allocation failed'); }; });" },
      { name: 'a trap in the program', said: 'RuntimeError: memory access out of bounds',
        script: "ready.then((m) => { m._qvx_job_start = () => { throw new WebAssembly.RuntimeError('memory access out of bounds'); }; });" },
      { name: 'a rejected promise', said: 'Error: no room for the result',
        script: "Chunks.prototype.send = () => Promise.reject(new Error('no room for the result'));" },
      { name: 'an error the worker throws', said: 'the worker broke',
        script: "throw new Error('the worker broke');" },
    ];
    await page.$eval('#key', (field) => { field.value = '+3'; });
    await page.$eval('#text', (field) => { field.value = 'hello'; });
    for (const fault of faults) {
      await page.$eval('#qvx-files-worker', (script, text) => { script.textContent = text; },
        `${original}\n${fault.script}\n`);
      const job = await runAsFieldsSay(page, 'encrypt');
      assert.equal(job.outcome, 'failed', fault.name);
      const shown = await offered(page);
      assert.match(shown.errors, /^qvx stopped: /, fault.name);
      assert.ok(shown.errors.includes(fault.said), `${fault.name}: ${shown.errors}`);
      assert.ok(!shown.errors.includes('\n'), fault.name);
      assert.deepEqual(shown.buttons, [false, false], fault.name);
      assert.equal(shown.download, null, fault.name);
      assert.equal(shown.cancel, true, fault.name);
      assert.equal(shown.bar, true, fault.name);
    }
    await page.$eval('#qvx-files-worker', (script, text) => { script.textContent = text; },
      original);
    const job = await runAsFieldsSay(page, 'encrypt');
    assert.equal(job.status, 0);
    assert.equal((await offered(page)).download, 'text.row');
    assert.deepEqual(problems, []);
    await page.close();
  });

test('Cancel stops a 300 MiB decrypt at once, offers nothing of it, and the next job works',
  async () => {
    const { page, problems } = await filesPage();
    const folder = temporaryFolder();
    const text = Buffer.alloc(38 << 20, 'abcdefghijklmnopqrstuvwxyz');
    const rowFile = path.join(folder, 'large.row');
    writeFileSync(rowFile, nativeOneShot(['encrypt', '+3'], { input: text }).output);
    assert.ok(readFileSync(rowFile).length >= 300 << 20);
    await (await page.$('#file')).uploadFile(rowFile);
    await page.$eval('#key', (field) => { field.value = '+3'; });
    await page.evaluate(() => { window.qvx.lastJob = undefined; });
    await page.click('#decrypt');
    await page.waitForFunction(() => document.getElementById('progress').value > 0,
      { timeout: 120000 });
    const clicked = Date.now();
    await page.click('#cancel');
    await page.waitForFunction(() => window.qvx.lastJob);
    const stopped = Date.now() - clicked;
    const job = await page.evaluate(() => window.qvx.lastJob);
    assert.equal(job.outcome, 'cancelled');
    assert.ok(job.progress[job.progress.length - 1] < 1, 'the file was not read to its end');
    assert.ok(stopped < 2000, `stopped after ${stopped} ms`);
    const shown = await offered(page);
    assert.equal(shown.download, null);
    assert.deepEqual(shown.buttons, [false, false]);
    assert.match(shown.state, /Cancelled/);
    await page.evaluate(() => document.getElementById('forget-file').click());
    await page.$eval('#text', (field) => { field.value = 'again'; });
    assert.equal((await runAsFieldsSay(page, 'encrypt')).status, 0);
    assert.deepEqual(problems, []);
    await page.close();
  });

// A save dialog's file, as the page is handed one: a writable stream that keeps what it is
// written, and whether it was closed or given up; with `slow`, each write takes 40 ms, so that
// chunks wait on the page for as many as the worker may send.
async function pretendToSave(page, { refuse, slow } = {}) {
  await page.evaluate((refused, slowly) => {
    window.saved = { chunks: [], closed: false, aborted: false };
    window.showSaveFilePicker = async ({ suggestedName }) => {
      if (refused) {
        throw new DOMException('The user aborted a request.', 'AbortError');
      }
      return {
        name: suggestedName,
        createWritable: async () => new WritableStream({
          async write(chunk) {
            window.saved.chunks.push(chunk.slice());
            if (slowly) {
              await new Promise((resolve) => setTimeout(resolve, 40));
            }
          },
          close() { window.saved.closed = true; },
          abort() { window.saved.aborted = true; },
        }),
      };
    };
  }, Boolean(refuse), Boolean(slow));
  await page.$eval('#to-file', (box) => { box.checked = true; });
}

test('a result saved to a file goes there as it is made, in the same memory whatever its size',
  async () => {
    const { page, problems } = await filesPage();
    const folder = temporaryFolder();
    const text = Buffer.alloc(16 << 20);
    for (let at = 0; at < text.length; at += 1) {
      text[at] = 0x20 + ((at * 2654435761) >>> 9) % 95;
    }
    const textFile = path.join(folder, 'big.txt');
    writeFileSync(textFile, text);
    const row = nativeOneShot(['encrypt', '+3', textFile]).output;
    await pretendToSave(page, { slow: true });
    await (await page.$('#file')).uploadFile(textFile);
    await page.$eval('#key', (field) => { field.value = '+3'; });
    const job = await runAsFieldsSay(page, 'encrypt');
    assert.equal(job.status, 0);
    assert.equal(job.size, row.length);
    // Of a row of over 100 MiB, written slowly, no more than two chunks of 16 MiB were held at
    // once, and two were.
    assert.ok(job.mostHeld <= 32 << 20, `held ${job.mostHeld} bytes at once`);
    assert.ok(job.mostHeld > 16 << 20, `held ${job.mostHeld} bytes at once`);
    const saved = await page.evaluate(async () => {
      const size = window.saved.chunks.reduce((sum, chunk) => sum + chunk.length, 0);
      const bytes = new Uint8Array(size);
      let at = 0;
      for (const chunk of window.saved.chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
      }
      const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
      return { closed: window.saved.closed, size,
        digest: [...digest].map((b) => b.toString(16).padStart(2, '0')).join('') };
    });
    assert.equal(saved.closed, true);
    assert.equal(saved.size, row.length);
    assert.equal(saved.digest, createHash('sha256').update(row).digest('hex'));
    const shown = await offered(page);
    assert.match(shown.state, /^Saved .* to big\.txt\.row/);
    assert.equal(shown.download, null);

    // A job stopped by an error saves nothing; a save dialog closed runs nothing.
    await page.evaluate(() => document.getElementById('forget-file').click());
    await page.$eval('#text', (field) => { field.value = '1000001 10x1'; });
    await pretendToSave(page);
    assert.equal((await runAsFieldsSay(page, 'decrypt')).whole, false);
    assert.deepEqual(await page.evaluate(() => [window.saved.closed, window.saved.aborted]),
      [false, true]);
    assert.match((await offered(page)).state, /nothing was saved/);
    await pretendToSave(page, { refuse: true });
    assert.equal((await runAsFieldsSay(page, 'encrypt')).outcome, 'not run');
    assert.match((await offered(page)).state, /no file was chosen/);
    assert.deepEqual(problems, []);
    await page.close();
  });

test('a result kept on the page is refused before it starts when it could not fit', async () => {
  const { page, problems } = await filesPage();
  await page.evaluate(() => { window.qvx.memoryBudget = 1000; });
  await page.$eval('#key', (field) => { field.value = '+3'; });
  await page.$eval('#text', (field) => { field.value = 'x'.repeat(200); });
  const job = await runAsFieldsSay(page, 'encrypt');
  assert.equal(job.outcome, 'too large');
  const shown = await offered(page);
  assert.match(shown.errors, /up to 1\.76 KiB, more than this page keeps in memory \(1000 bytes\)/);
  assert.ok(shown.errors.includes("qvx encrypt KEY 'text' > 'text.row'"), shown.errors);
  assert.equal(shown.download, null);
  // Decrypt of the same text fits: a row's text is at most half its size.
  assert.equal((await runAsFieldsSay(page, 'decrypt')).outcome, 'done');
  // The bound is the key's longest code and its space a byte, and a line end: 13 bytes make at
  // most 131 under +256 (9 digits), and 430 under +2147483647 (32 digits).
  await page.$eval('#text', (field) => { field.value = 'thirteen byte'; });
  for (const [key, largest] of [['+256', 131], ['+2147483647', 430], ['- -2147483648', 430]]) {
    await page.$eval('#key', (field, value) => { field.value = value; }, key);
    await page.evaluate((budget) => { window.qvx.memoryBudget = budget; }, largest - 1);
    assert.equal((await runAsFieldsSay(page, 'encrypt')).outcome, 'too large', key);
    await page.evaluate((budget) => { window.qvx.memoryBudget = budget; }, largest);
    const job = await runAsFieldsSay(page, 'encrypt');
    assert.equal(job.outcome, 'done', key);
    assert.ok(job.size <= largest, `${key}: ${job.size}`);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

// Grants the page the clipboard, and reads it.
async function allowClipboard(page) {
  await (await page.createCDPSession()).send('Browser.grantPermissions',
    { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
}

test('Copy puts the result on the clipboard: all of it up to 1 MiB, else whole numbers of it',
  async () => {
    const { page, problems } = await filesPage();
    await allowClipboard(page);
    for (const text of ['hello, world', 'y'.repeat(20000), 'y '.repeat(60000)]) {
      await page.$eval('#key', (field) => { field.value = '+3'; });
      await page.$eval('#text', (field, value) => { field.value = value; }, text);
      assert.equal((await runAsFieldsSay(page, 'encrypt')).status, 0);
      await page.click('#copy');
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      const row = nativeOneShot(['encrypt', '+3'], { input: text }).output;
      const all = row.length <= 1 << 20;
      // Cut short, the row ends after its last whole number: at a space.
      const end = all ? row.length : row.lastIndexOf(0x20, (1 << 20) - 1) + 1;
      assert.equal(copied, row.subarray(0, end).toString());
      assert.equal(await page.$eval('#copy', (button) => button.textContent), 'Copied');
      await page.waitForFunction((label) => document.getElementById('copy').textContent === label,
        {}, all ? 'Copy' : 'Copy the first 1 MiB');
      assert.equal(/The first 64 KiB is shown/.test((await offered(page)).state),
        row.length > 65536);
      assert.equal(/Copy takes the first 1 MiB/.test((await offered(page)).state), !all);
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

test('Copy after a decrypt copies the text itself, not the way it is shown', async () => {
  const { page, problems } = await filesPage();
  await allowClipboard(page);
  const text = 'line one\r\nline two\ttabbed \u00e9\u202e';
  const row = nativeOneShot(['encrypt', '+200'], { input: Buffer.from(text) }).output.toString();
  await page.$eval('#key', (field) => { field.value = '+200'; });
  await page.$eval('#text', (field, value) => { field.value = value; }, row);
  assert.equal((await runAsFieldsSay(page, 'decrypt')).status, 0);
  assert.match(await page.$eval('#result', (view) => view.textContent), /\^M/);
  await page.click('#copy');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), text);
  assert.deepEqual(problems, []);
  await page.close();
});

test('a partial result is marked as one, and an empty one offers nothing', async () => {
  const { page, problems } = await filesPage();
  const cases = [
    { command: 'decrypt', text: '1000001 1000010\n10x1 11', download: 'text.text.partial',
      partial: true },
    { command: 'encrypt', text: '', download: null },
    { command: 'decrypt', text: '', download: null },
    { command: 'decrypt', text: '10x1', download: null },
    { command: 'encrypt', text: 'abc', download: 'text.row', partial: false },
  ];
  for (const c of cases) {
    await page.$eval('#key', (field) => { field.value = '+0'; });
    await page.$eval('#text', (field, value) => { field.value = value; }, c.text);
    await runAsFieldsSay(page, c.command);
    const shown = await offered(page);
    assert.equal(shown.download, c.download, c.text);
    if (c.download) {
      const link = await page.$eval('#download', (a) => [a.className, a.textContent]);
      assert.equal(link[0] === 'partial', c.partial, c.text);
      assert.equal(/part before the error/.test(link[1]), c.partial, c.text);
    }
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test('the reads a job waits on are not lost to the collector, whatever the input\'s size',
  async (t) => {
    // A browser whose collector the worker may run: it does, after each read it starts.
    const collecting = await launch({ extraArgs: ['--js-flags=--expose-gc'] });
    t.after(() => collecting.close());
    const { page, problems } = await openPage(collecting);
    await page.$eval('#qvx-files-worker', (script) => {
      script.textContent += `
for (const [owner, name] of [[ReadableStreamBYOBReader.prototype, 'read'],
  [ReadableStreamDefaultReader.prototype, 'read'], [Blob.prototype, 'arrayBuffer']]) {
  const started = owner[name];
  owner[name] = function collectAfter(...args) {
    const pending = started.apply(this, args);
    setTimeout(() => gc(), 0);
    return pending;
  };
}
`;
    });
    const folder = temporaryFolder();
    const file = path.join(folder, 'pieces.txt');
    writeFileSync(file, Buffer.alloc((9 << 20) + 5, 'three pieces '));
    for (const job of [{ text: 'abc' }, { text: '' }, { file }, { text: '' }]) {
      const ended = await runJob(page, { command: 'encrypt', key: '+3', timeout: 60000, ...job });
      const native = job.file ? nativeOneShot(['encrypt', '+3', file]) :
        nativeOneShot(['encrypt', '+3'], { input: job.text });
      assert.deepEqual([ended.status, ended.size], [0, native.output.length],
        job.file ? 'a file' : job.text);
    }
    assert.deepEqual(problems, []);
  });

test('keys: blanks around them ignored, Enter in the field runs, any length through the heap',
  async () => {
    const { page, problems } = await filesPage();
    await page.$eval('#text', (field) => { field.value = 'hi'; });
    const expected = nativeOneShot(['encrypt', '+3'], { input: 'hi' }).output.toString();
    for (const key of [' + 3 ', '+3\t', `+${' '.repeat(2000000)}3`]) {
      await page.$eval('#key', (field, value) => { field.value = value; }, key);
      assert.equal((await runAsFieldsSay(page, 'encrypt')).status, 0, key.slice(0, 5));
      assert.equal(await page.$eval('#result', (view) => view.textContent), expected);
    }
    // A shown result of 64 KiB, on the module's own 64 KiB stack.
    const long = 'z'.repeat(30000);
    await page.$eval('#text', (field, value) => { field.value = value; }, long);
    assert.equal((await runAsFieldsSay(page, 'encrypt')).status, 0);
    assert.equal(await page.$eval('#result', (view) => view.textContent),
      nativeOneShot(['encrypt', '+3'], { input: long }).output.subarray(0, 65536).toString());
    // Enter in the key field runs the command run last.
    await page.$eval('#text', (field) => { field.value = '1101011 1101100'; });
    assert.equal((await runAsFieldsSay(page, 'decrypt')).status, 0);
    await page.evaluate(() => { window.qvx.lastJob = undefined; });
    await page.focus('#key');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.qvx.lastJob);
    assert.equal(await page.$eval('#result', (view) => view.textContent), 'hi');
    assert.deepEqual(problems, []);
    await page.close();
  });

test('characters that would turn the text around are shown, not obeyed', async () => {
  const { page, problems } = await filesPage();
  const text = 'abc\u202edcba\u2066x\u200f\u061c';
  const row = nativeOneShot(['encrypt', '+256'], { input: Buffer.from(text) }).output.toString();
  await page.$eval('#key', (field) => { field.value = '+256'; });
  await page.$eval('#text', (field, value) => { field.value = value; }, row);
  assert.equal((await runAsFieldsSay(page, 'decrypt')).status, 0);
  assert.equal(await page.$eval('#result', (view) => view.textContent),
    'abc<U+202E>dcba<U+2066>x<U+200F><U+061C>');
  assert.deepEqual(problems, []);
  await page.close();
});

// Drops `files` on the page as a browser hands them over: a folder's item says it is one.
const drop = (page, files) => page.evaluate((dropped) => {
  const event = new Event('drop', { bubbles: true, cancelable: true });
  const list = dropped.map((file) => new File([file.text || ''], file.name));
  Object.defineProperty(event, 'dataTransfer', { value: {
    files: list,
    items: dropped.map((file) => ({ kind: 'file',
      webkitGetAsEntry: () => ({ isDirectory: Boolean(file.folder), isFile: !file.folder }) })),
  } });
  document.body.dispatchEvent(event);
}, files);

test('a dropped folder is said to be no file, and of two dropped files the first is used',
  async () => {
    const { page, problems } = await filesPage();
    const state = () => page.evaluate(() => [document.getElementById('file-name').textContent,
      document.getElementById('file-note').textContent]);
    await drop(page, [{ name: 'photos', folder: true }]);
    assert.deepEqual(await state(), ['or drop one anywhere on the page',
      'photos is a folder, not a file: drop or choose one file.']);
    await drop(page, [{ name: 'one.txt', text: 'one' }, { name: 'two.txt', text: 'two' }]);
    assert.deepEqual(await state(), ['one.txt (3 bytes)',
      '2 files were dropped: only the first, one.txt, is used.']);
    await page.$eval('#key', (field) => { field.value = '+3'; });
    assert.equal((await runAsFieldsSay(page, 'encrypt')).name, 'one.txt.row');
    assert.deepEqual(problems, []);
    await page.close();
  });

test('a name\'s direction controls are shown as <U+202E>, and the saved name keeps them',
  async () => {
    const { page, problems } = await filesPage();
    const folder = temporaryFolder();
    // Every character that turns text around: the marks, the embeddings and overrides, and the
    // isolates.
    const controls = [0x061c, 0x200e, 0x200f, 0x202a, 0x202b, 0x202c, 0x202d, 0x202e, 0x2066,
      0x2067, 0x2068, 0x2069];
    for (const code of controls) {
      const control = String.fromCharCode(code);
      const shownControl = `<U+${code.toString(16).toUpperCase().padStart(4, '0')}>`;
      const file = path.join(folder, `invoice${control}wor.txt`);
      writeFileSync(file, 'some text');
      await (await page.$('#file')).uploadFile(file);
      assert.equal(await page.$eval('#file-name', (label) => label.textContent),
        `invoice${shownControl}wor.txt (9 bytes)`);
      await page.$eval('#key', (field) => { field.value = '+200'; });
      assert.equal((await runAsFieldsSay(page, 'encrypt')).status, 0);
      const link = await page.$eval('#download', (a) => [a.textContent, a.download]);
      assert.equal(link[0], `Download invoice${shownControl}wor.txt.row (90 bytes)`);
      assert.equal(link[1], `invoice${control}wor.txt.row`);
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

test('one job at a time: Enter while a file closes, a double click at the save dialog', async () => {
  const { page, problems } = await filesPage();
  // A save dialog that answers late, and a file that takes its time to close.
  await page.evaluate(() => {
    window.asked = 0;
    window.showSaveFilePicker = async ({ suggestedName }) => {
      window.asked += 1;
      await new Promise((resolve) => setTimeout(resolve, 300));
      return {
        name: suggestedName,
        createWritable: async () => new WritableStream({
          write() {},
          close: () => new Promise((resolve) => setTimeout(resolve, 500)),
        }),
      };
    };
  });
  await page.$eval('#to-file', (box) => { box.checked = true; });
  await page.$eval('#key', (field) => { field.value = '+3'; });
  await page.$eval('#text', (field) => { field.value = 'hello'; });
  await page.evaluate(() => {
    window.qvx.lastJob = undefined;
    document.getElementById('encrypt').click();
    document.getElementById('encrypt').click();
  });
  // While the first job's file closes, Enter in the key field.
  await page.waitForFunction(() => document.getElementById('progress').value === 1);
  await page.focus('#key');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.qvx.lastJob);
  await page.waitForFunction(() => !window.qvx.busy);
  assert.equal(await page.evaluate(() => window.asked), 1);
  const shown = await offered(page);
  assert.match(shown.state, /^Saved /);
  assert.deepEqual(shown.buttons, [false, false]);
  assert.equal(shown.cancel, true);
  assert.equal(shown.bar, true);
  assert.deepEqual(problems, []);
  await page.close();
});

test('Copy\'s label is the last job\'s own after a quick second job', async () => {
  const { page, problems } = await filesPage();
  await allowClipboard(page);
  await page.$eval('#key', (field) => { field.value = '+3'; });
  await page.$eval('#text', (field) => { field.value = 'short'; });
  await runAsFieldsSay(page, 'encrypt');
  await page.click('#copy');
  await page.$eval('#text', (field) => { field.value = 'long '.repeat(60000); });
  await runAsFieldsSay(page, 'encrypt');
  await new Promise((resolve) => setTimeout(resolve, 2000));
  assert.equal(await page.$eval('#copy', (button) => button.textContent), 'Copy the first 1 MiB');
  assert.deepEqual(problems, []);
  await page.close();
});

test('no object address is left behind by jobs, failed ones included', async () => {
  const { page, problems } = await filesPage();
  const original = await page.$eval('#qvx-files-worker', (script) => script.textContent);
  // Counts the addresses the page and its worker hold; the worker says its count with each
  // result, which the page's worker object is watched for.
  const counting = `const qvxMade = new Set();
const qvxCreate = URL.createObjectURL;
const qvxRevoke = URL.revokeObjectURL;
URL.createObjectURL = (blob) => { const address = qvxCreate(blob); qvxMade.add(address); return address; };
URL.revokeObjectURL = (address) => { qvxMade.delete(address); qvxRevoke(address); };
const qvxPost = self.postMessage.bind(self);
self.postMessage = (message, transfer) => {
  if (message && message.done) { message.done.addresses = qvxMade.size; }
  qvxPost(message, transfer);
};`;
  await page.evaluate((text) => {
    window.held = new Set();
    const create = URL.createObjectURL;
    const revoke = URL.revokeObjectURL;
    URL.createObjectURL = (blob) => {
      const address = create(blob);
      window.held.add(address);
      return address;
    };
    URL.revokeObjectURL = (address) => {
      window.held.delete(address);
      revoke(address);
    };
    window.workerAddresses = [];
    const PageWorker = window.Worker;
    window.Worker = class extends PageWorker {
      constructor(...args) {
        super(...args);
        this.addEventListener('message', ({ data }) => {
          if (data.done) {
            window.workerAddresses.push(data.done.addresses);
          }
        });
      }
    };
    const script = document.getElementById('qvx-files-worker');
    script.textContent = `${text}\n${script.textContent}`;
  }, counting);
  // Two failed jobs, each followed by a new worker, then three in one worker.
  const counted = await page.$eval('#qvx-files-worker', (script) => script.textContent);
  await page.$eval('#qvx-files-worker', (script, text) => { script.textContent = text; },
    `${counted}\nready.then((m) => { m._qvx_job_feed = () => { throw new Error('broken'); }; });`);
  const folder = temporaryFolder();
  const file = path.join(folder, 'small.txt');
  writeFileSync(file, 'a small file');
  await (await page.$('#file')).uploadFile(file);
  await page.$eval('#key', (field) => { field.value = '+3'; });
  for (let round = 0; round < 2; round += 1) {
    assert.equal((await runAsFieldsSay(page, 'encrypt')).outcome, 'failed');
  }
  await page.$eval('#qvx-files-worker', (script, text) => { script.textContent = text; }, counted);
  for (let round = 0; round < 3; round += 1) {
    assert.equal((await runAsFieldsSay(page, 'encrypt')).status, 0);
  }
  // The worker holds at most one address of its own, whatever the number of jobs; the page its
  // worker's and the download's.
  const workerAddresses = await page.evaluate(() => window.workerAddresses);
  assert.equal(workerAddresses.length, 3);
  assert.ok(workerAddresses.every((count) => count <= 1), workerAddresses.join(', '));
  assert.ok(await page.evaluate(() => window.held.size) <= 2);
  await page.$eval('#qvx-files-worker', (script, text) => { script.textContent = text; }, original);
  assert.deepEqual(problems, []);
  await page.close();
});

test('a worker that ends without a word fails its job; the next job works', async () => {
  const { page, problems } = await filesPage();
  const original = await page.$eval('#qvx-files-worker', (script) => script.textContent);
  await page.$eval('#qvx-files-worker', (script, text) => { script.textContent = text; },
    `${original}\nrun = async () => { await holding; close(); };`);
  await page.$eval('#key', (field) => { field.value = '+3'; });
  await page.$eval('#text', (field) => { field.value = 'hello'; });
  await page.evaluate(() => {
    window.qvx.lastJob = undefined;
    document.getElementById('encrypt').click();
  });
  await page.waitForFunction(() => window.qvx.lastJob, { timeout: 20000 });
  assert.equal(await page.evaluate(() => window.qvx.lastJob.outcome), 'failed');
  assert.equal((await offered(page)).errors, 'qvx stopped: the worker ended without a result');
  await page.$eval('#qvx-files-worker', (script, text) => { script.textContent = text; }, original);
  assert.equal((await runAsFieldsSay(page, 'encrypt')).status, 0);
  assert.deepEqual(problems, []);
  await page.close();
});

test('a result goes back in as the input with the same key, and comes back', async () => {
  const { page, problems } = await filesPage();
  const text = 'round trip, \u00e9 and all';
  await page.$eval('#key', (field) => { field.value = '+200'; });
  await page.$eval('#text', (field, value) => { field.value = value; }, text);
  await runAsFieldsSay(page, 'encrypt');
  assert.equal(await page.$eval('#round-trip', (button) => button.textContent),
    'Decrypt this result');
  await page.evaluate(() => { window.qvx.lastJob = undefined; });
  await page.click('#round-trip');
  await page.waitForFunction(() => window.qvx.lastJob);
  const back = await page.evaluate(async () => ({ job: window.qvx.lastJob,
    text: await window.qvx.result.text(),
    name: document.getElementById('file-name').textContent }));
  assert.equal(back.job.status, 0);
  assert.equal(back.job.name, 'text');
  assert.equal(back.text, text);
  assert.match(back.name, /^text\.row /);
  assert.equal(await page.$eval('#round-trip', (button) => button.textContent),
    'Encrypt this result');
  assert.deepEqual(problems, []);
  await page.close();
});
