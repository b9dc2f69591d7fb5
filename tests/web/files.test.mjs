// The page's files part: the same rows and texts as the native one-shot commands, for chosen
// files and typed text, with their errors, notes, progress and downloads.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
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
// returns the job's outcome and the errors shown.
async function runJob(page, { command, key, file, text, wrap }) {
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
  await page.waitForFunction(() => window.qvx.lastJob, { timeout: 300000 });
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

  const progress = [];
  const watch = setInterval(() => {
    page.$eval('#progress', (bar) => bar.value).then((value) => progress.push(value), () => {});
  }, 10);
  const job = await runJob(page, { command: 'decrypt', key: '+3', file: rowFile });
  clearInterval(watch);
  assert.equal(job.status, 0, job.errors);
  const between = new Set(progress.filter((value) => value > 0 && value < 1));
  assert.ok(between.size >= 3, `progress seen: ${[...between].join(', ')}`);
  assert.equal(await page.$eval('#progress', (bar) => bar.value), 1);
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

test('a file dropped on the page is the one encrypted, and its name the download\'s', async () => {
  const { page, problems, downloads } = await filesPage();
  await page.evaluate(() => {
    const dropped = new DataTransfer();
    dropped.items.add(new File(['dropped text'], 'dropped.txt'));
    document.getElementById('drop').dispatchEvent(
      new DragEvent('drop', { dataTransfer: dropped, bubbles: true, cancelable: true }));
  });
  assert.match(await page.$eval('#file-name', (label) => label.textContent), /dropped\.txt/);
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
