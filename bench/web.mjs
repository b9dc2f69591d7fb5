// Times the page's encrypt and decrypt of a large text and its row (in headless Chromium, through
// its files part) beside the native one-shot commands, in one run, alternating.
// Usage: node bench/web.mjs [--size MIB] [--runs N]   (needs build-web/qvx.html and build/qvx;
// QVX_PAGE, QVX_PROGRAM and QVX_BROWSER name others)
import { spawnSync } from 'node:child_process';
import { openSync, closeSync, writeFileSync } from 'node:fs';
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
  return job.seconds;
}

const times = { pageEncrypt: [], nativeEncrypt: [], pageDecrypt: [], nativeDecrypt: [] };
for (let run = 0; run < runs; run += 1) {
  times.nativeEncrypt.push(native(['encrypt', '+3', textFile]));
  times.pageEncrypt.push(await onPage('encrypt', textFile));
  times.nativeDecrypt.push(native(['decrypt', '+3', rowFile]));
  times.pageDecrypt.push(await onPage('decrypt', rowFile));
}
await browser.close();

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const ms = (seconds) => `${(seconds * 1000).toFixed(0)} ms`;
console.log(`${os.cpus()[0].model}, ${os.cpus().length} processors; ` +
  `${values.size} MiB of text, its row ${(length * 0 + spawnSync('stat', ['-c', '%s', rowFile]).stdout.toString().trim() / (1 << 20)).toFixed(0)} MiB; median of ${runs}`);
for (const [what, pageTimes, nativeTimes] of [
  ['encrypt', times.pageEncrypt, times.nativeEncrypt],
  ['decrypt', times.pageDecrypt, times.nativeDecrypt]]) {
  const ratio = median(pageTimes) / median(nativeTimes);
  console.log(`${what}: page ${ms(median(pageTimes))}, native ${ms(median(nativeTimes))}, ` +
    `page/native ${ratio.toFixed(2)}`);
}
