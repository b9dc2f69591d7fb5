// Times the page's encrypt and decrypt of a large text and its row (in headless Chromium, through
// its files part) beside the native one-shot commands, in one run, alternating.
// Usage: node bench/web.mjs [--size MIB] [--runs N]   (needs build-web/qvx.html and build/qvx;
// QVX_PAGE, QVX_PROGRAM and QVX_BROWSER name others)
import { spawnSync } from 'node:child_process';
import { closeSync, openSync, statSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { launch, openPage, program, temporaryFolder } from '../tests/web/support.mjs';

const { values } = parseArgs({
  options: { size: { type: 'string', default: '64' }, runs: { type: 'string', default: '3' } },
});
const size = Number(values.size) << 20;
const runs = Number(values.runs);
const words = ('the quick brown fox jumps over a lazy dog while seven tall wizards quietly hum ' +
  'about binary numbers keys lines text and every byte of it').split(' ');

const folder = temporaryFolder();
const textFile = path.join(folder, 'text');
const rowFile = path.join(folder, 'text.row');
const pieces = [];
let length = 0;
for (let i = 0; length < size; i += 1) {
  const word = words[(i * 7919) % words.length] + ((i % 11) === 10 ? '\n' : ' ');
  pieces.push(word);
  length += word.length;
}
writeFileSync(textFile, pieces.join('').slice(0, size));

function native(args) {
  const nothing = openSync('/dev/null', 'w');
  const started = process.hrtime.bigint();
  const run = spawnSync(program, args, { stdio: ['ignore', nothing, 'inherit'] });
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  closeSync(nothing);
  if (run.status !== 0) {
    throw new Error(`${program} ${args.join(' ')}: status ${run.status}`);
  }
  return seconds;
}

const rowOut = openSync(rowFile, 'w');
spawnSync(program, ['encrypt', '+3', textFile], { stdio: ['ignore', rowOut, 'inherit'] });
closeSync(rowOut);

const browser = await launch();
const { page } = await openPage(browser);
async function onPage(command, file) {
  await (await page.$('#file')).uploadFile(file);
  await page.$eval('#key', (field) => { field.value = '+3'; });
  await page.evaluate(() => { window.qvx.lastJob = undefined; });
  await page.click(`#${command}`);
  await page.waitForFunction(() => window.qvx.lastJob, { timeout: 0 });
  const job = await page.evaluate(() => window.qvx.lastJob);
  if (job.status !== 0) {
    throw new Error(`the page's ${command}: status ${job.status}`);
  }
  return job;
}

// What the browser alone takes to hand a worker the file's bytes, in the pieces the page reads:
// the floor of any program in a page.
async function readOnly(file) {
  await (await page.$('#file')).uploadFile(file);
  return page.evaluate(async () => {
    const source = `onmessage = ({ data: file }) => {
      const reader = new FileReaderSync();
      const started = performance.now();
      let sum = 0;
      for (let at = 0; at < file.size; at += 16 << 20) {
        const bytes = new Uint8Array(reader.readAsArrayBuffer(file.slice(at, at + (16 << 20))));
        for (let i = 0; i < bytes.length; i += 4096) sum += bytes[i];
      }
      postMessage([(performance.now() - started) / 1000, sum]);
    };`;
    const worker = new Worker(URL.createObjectURL(new Blob([source])));
    const [seconds] = await new Promise((resolve) => {
      worker.onmessage = ({ data }) => resolve(data);
      worker.postMessage(document.getElementById('file').files[0]);
    });
    worker.terminate();
    return seconds;
  });
}

const times = {
  pageEncrypt: [], readText: [], nativeEncrypt: [], pageDecrypt: [], readRow: [], nativeDecrypt: [],
};
for (let run = 0; run < runs; run += 1) {
  times.nativeEncrypt.push(native(['encrypt', '+3', textFile]));
  times.pageEncrypt.push((await onPage('encrypt', textFile)).seconds);
  times.readText.push(await readOnly(textFile));
  times.nativeDecrypt.push(native(['decrypt', '+3', rowFile]));
  times.pageDecrypt.push((await onPage('decrypt', rowFile)).seconds);
  times.readRow.push(await readOnly(rowFile));
}
await browser.close();

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const ms = (seconds) => `${(seconds * 1000).toFixed(0)} ms`;
console.log(`${os.cpus()[0].model}, ${os.cpus().length} processors; ` +
  `${values.size} MiB of text, its row ${(statSync(rowFile).size / (1 << 20)).toFixed(0)} MiB; ` +
  `median of ${runs}; native output to /dev/null, the page's kept as its result`);
for (const [what, pageTimes, readTimes, nativeTimes] of [
  ['encrypt', times.pageEncrypt, times.readText, times.nativeEncrypt],
  ['decrypt', times.pageDecrypt, times.readRow, times.nativeDecrypt]]) {
  const page = median(pageTimes);
  const nativeTime = median(nativeTimes);
  console.log(`${what}: native ${ms(nativeTime)}; page ${ms(page)} ` +
    `(${(page / nativeTime).toFixed(2)}x native); the browser's reading of the file alone ` +
    `${ms(median(readTimes))} (${(median(readTimes) / nativeTime).toFixed(2)}x native)`);
}
