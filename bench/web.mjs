// Times the page's encrypt of a large text and decrypt of its row (in headless Chromium, through
// its files part, from the click until the result is ready to save) beside what bounds any page:
// the browser's fastest read of the same file (a stream read into one reused buffer, in a
// worker), and, for encrypt, the browser filling a buffer the size of the row and making a Blob
// of it; and beside the native one-shot commands writing to a file. One run, alternating, with
// the memory of the job before let go between runs.
// Usage: node bench/web.mjs [--size MIB] [--runs N]   (MIB of text, 32 by default; needs
// build-web/qvx.html and build/qvx; QVX_PAGE, QVX_PROGRAM and QVX_BROWSER name others)
import { spawnSync } from 'node:child_process';
import { closeSync, openSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { launch, openPage, program, temporaryFolder } from '../tests/web/support.mjs';

const { values } = parseArgs({
  options: { size: { type: 'string', default: '32' }, runs: { type: 'string', default: '3' } },
});
const size = Number(values.size) << 20;
const runs = Number(values.runs);
const words = ('the quick brown fox jumps over a lazy dog while seven tall wizards quietly hum ' +
  'about binary numbers keys lines text and every byte of it').split(' ');

const folder = temporaryFolder();
const textFile = path.join(folder, 'text');
const rowFile = path.join(folder, 'text.row');
const scratch = path.join(folder, 'out');
const pieces = [];
let length = 0;
for (let i = 0; length < size; i += 1) {
  const word = words[(i * 7919) % words.length] + ((i % 11) === 10 ? '\n' : ' ');
  pieces.push(word);
  length += word.length;
}
writeFileSync(textFile, pieces.join('').slice(0, size));

// The native command, its output to a file, as a page's result is stored.
function native(args, output = scratch) {
  const out = openSync(output, 'w');
  const started = process.hrtime.bigint();
  const run = spawnSync(program, args, { stdio: ['ignore', out, 'inherit'] });
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  closeSync(out);
  if (run.status !== 0) {
    throw new Error(`${program} ${args.join(' ')}: status ${run.status}`);
  }
  return seconds;
}
native(['encrypt', '+3', textFile], rowFile);
const rowSize = statSync(rowFile).size;

const browser = await launch({ extraArgs: ['--js-flags=--expose-gc'] });
const { page } = await openPage(browser);

// Lets the memory of the job before go: its download, its blobs, its garbage.
async function settle() {
  await page.evaluate(async () => {
    const download = document.getElementById('download');
    if (download.href) {
      URL.revokeObjectURL(download.href);
    }
    window.gc?.();
    await new Promise((resolve) => setTimeout(resolve, 1500));
    window.gc?.();
  });
}

async function onPage(command, file) {
  await settle();
  await (await page.$('#file')).uploadFile(file);
  await page.$eval('#key', (field) => { field.value = '+3'; });
  await page.evaluate(() => { window.qvx.lastJob = undefined; });
  await page.click(`#${command}`);
  await page.waitForFunction(() => window.qvx.lastJob, { timeout: 0 });
  const job = await page.evaluate(() => window.qvx.lastJob);
  if (job.status !== 0) {
    throw new Error(`the page's ${command}: status ${job.status}`);
  }
  return job.seconds;
}

// In a worker of the page's: `task` run on the chosen file, its seconds.
async function inWorker(file, task) {
  await settle();
  await (await page.$('#file')).uploadFile(file);
  return page.evaluate(async (body) => {
    const source = `onmessage = async ({ data }) => {
      const started = performance.now();
      const kept = await (${body})(data);
      postMessage((performance.now() - started) / 1000);
    };`;
    const worker = new Worker(URL.createObjectURL(new Blob([source])));
    const seconds = await new Promise((resolve) => {
      worker.onmessage = ({ data }) => resolve(data);
      worker.postMessage(document.getElementById('file').files[0]);
    });
    worker.terminate();
    return seconds;
  }, task.toString());
}

// The fastest read the browser offers: the file's stream into one buffer, reused.
const readFile = (file) => inWorker(file, async (source) => {
  const reader = source.stream().getReader({ mode: 'byob' });
  let buffer = new ArrayBuffer(4 << 20);
  let sum = 0;
  for (;;) {
    const { value, done } = await reader.read(new Uint8Array(buffer));
    if (done) {
      break;
    }
    sum += value[0];
    buffer = value.buffer;
  }
  return sum;
});

// What any page's result of `bytes` costs: a buffer filled, and a Blob made of it.
const fillAndBlob = (bytes) => inWorker(rowFile, new Function('source', `
  const buffer = new Uint8Array(${bytes});
  buffer.fill(0x31);
  return new Blob([buffer]).size;`));

const times = {
  pageEncrypt: [], fillRow: [], nativeEncrypt: [], pageDecrypt: [], readRow: [], nativeDecrypt: [],
  readText: [],
};
for (let run = 0; run < runs; run += 1) {
  times.nativeEncrypt.push(native(['encrypt', '+3', textFile]));
  times.pageEncrypt.push(await onPage('encrypt', textFile));
  times.fillRow.push(await fillAndBlob(rowSize));
  times.readText.push(await readFile(textFile));
  times.nativeDecrypt.push(native(['decrypt', '+3', rowFile]));
  times.pageDecrypt.push(await onPage('decrypt', rowFile));
  times.readRow.push(await readFile(rowFile));
}
await browser.close();
rmSync(folder, { recursive: true, force: true });

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const ms = (seconds) => `${(seconds * 1000).toFixed(0)} ms`;
const kernel = readFileSync('/proc/version', 'utf8').split(' ').slice(0, 3).join(' ');
console.log(`${os.cpus()[0].model}, ${os.cpus().length} processors, ${kernel}; ` +
  `${values.size} MiB of text, its row ${(rowSize / (1 << 20)).toFixed(0)} MiB; median of ` +
  `${runs}; the page from the click until its result is ready to save, native output to a file`);
const encrypt = median(times.pageEncrypt);
const fill = median(times.fillRow);
console.log(`encrypt: page ${ms(encrypt)}; filling a buffer of the row's size and making a Blob ` +
  `of it ${ms(fill)} (page ${(encrypt / fill).toFixed(2)}x that); reading the text ` +
  `${ms(median(times.readText))}; native ${ms(median(times.nativeEncrypt))}`);
const decrypt = median(times.pageDecrypt);
const read = median(times.readRow);
console.log(`decrypt: page ${ms(decrypt)}; reading the row ${ms(read)} ` +
  `(page ${(decrypt / read).toFixed(2)}x that); native ${ms(median(times.nativeDecrypt))}`);
