// Times the page's encrypt of a large text and decrypt of its row (in each browser engine that
// QVX_ENGINES names, Chromium alone by default, the page served from 127.0.0.1, through its files
// part, from the click until the result is ready to save) beside what bounds any page: the
// browser's fastest read of the same file (a stream read into one reused buffer, in a worker),
// and, for encrypt, the browser filling a buffer the size of the row and making a Blob of it; and
// beside the native one-shot commands writing to a file. One run, alternating, with the memory of
// the job before let go between runs.
// Usage: node bench/web.mjs [--size MIB] [--runs N] [--slices N]   (MIB of text, 32 by default;
// --slices caps the workers a decrypt runs on, as on a machine with that many processors, where
// a browser held to fewer by taskset still counts them all; needs build-web/qvx.html and
// build/qvx; QVX_PAGE, QVX_PROGRAM, QVX_BROWSER and QVX_WEBKIT_DRIVER name others, as for the
// tests)
import { spawnSync } from 'node:child_process';
import { closeSync, openSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { engines, inPage, openIn, origins, startEngine, waitFor } from '../tests/web/engines.mjs';
import { program, temporaryFolder } from '../tests/web/support.mjs';

const { values } = parseArgs({
  options: { size: { type: 'string', default: '32' }, runs: { type: 'string', default: '3' },
    slices: { type: 'string' } },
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

const served = await origins();
const address = served.addresses.find((origin) => origin.name === 'http').address;

// Lets the memory of the job before go: its download, its blobs, its garbage.
async function settle(tab) {
  await inPage(tab, async () => {
    const download = document.getElementById('download');
    if (download.href) {
      URL.revokeObjectURL(download.href);
    }
    window.gc?.();
    await new Promise((resolve) => setTimeout(resolve, 1500));
    window.gc?.();
    return true;
  });
}

async function onPage(tab, command, file) {
  await settle(tab);
  await tab.upload(file);
  await inPage(tab, (clicked, most) => {
    document.getElementById('key').value = '+3';
    if (most) {
      window.qvx.slicing.most = most;
    }
    window.qvx.lastJob = undefined;
    document.getElementById(clicked).click();
    return true;
  }, command, values.slices ? Number(values.slices) : null);
  const job = await waitFor(tab, () => window.qvx.lastJob, { timeout: 600000 });
  if (job.status !== 0) {
    throw new Error(`the page's ${command}: status ${job.status}`);
  }
  return job;
}

// In a worker of the page's: `task` run on the chosen file, its seconds.
async function inWorker(tab, file, task) {
  await settle(tab);
  await tab.upload(file);
  return inPage(tab, async (body) => {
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

// The fastest read the browser offers: the file's stream into one buffer, reused (with the
// default reader where the stream is no byte stream: WebKit's).
const readFile = (tab, file) => inWorker(tab, file, async (source) => {
  const stream = source.stream();
  let sum = 0;
  let reader;
  try {
    reader = stream.getReader({ mode: 'byob' });
  } catch (error) {
    const plain = stream.getReader();
    for (;;) {
      const { value, done } = await plain.read();
      if (done) {
        return sum;
      }
      sum += value[0];
    }
  }
  let buffer = new ArrayBuffer(4 << 20);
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
const fillAndBlob = (tab, bytes) => inWorker(tab, rowFile, new Function('source', `
  const buffer = new Uint8Array(${bytes});
  buffer.fill(0x31);
  return new Blob([buffer]).size;`));

const measured = [];
for (const name of engines) {
  const engine = await startEngine(name, { chromiumArgs: ['--js-flags=--expose-gc'] });
  const tab = await openIn(engine, address);
  const times = {
    pageEncrypt: [], fillRow: [], nativeEncrypt: [], pageDecrypt: [], readRow: [],
    nativeDecrypt: [], readText: [], slices: [],
  };
  for (let run = 0; run < runs; run += 1) {
    times.nativeEncrypt.push(native(['encrypt', '+3', textFile]));
    times.pageEncrypt.push((await onPage(tab, 'encrypt', textFile)).seconds);
    times.fillRow.push(await fillAndBlob(tab, rowSize));
    times.readText.push(await readFile(tab, textFile));
    times.nativeDecrypt.push(native(['decrypt', '+3', rowFile]));
    const decrypted = await onPage(tab, 'decrypt', rowFile);
    times.pageDecrypt.push(decrypted.seconds);
    times.slices.push(decrypted.slices);
    times.readRow.push(await readFile(tab, rowFile));
  }
  await tab.close();
  await engine.close();
  measured.push({ name, times });
}
await served.close();
rmSync(folder, { recursive: true, force: true });

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const ms = (seconds) => `${(seconds * 1000).toFixed(0)} ms`;
const kernel = readFileSync('/proc/version', 'utf8').split(' ').slice(0, 3).join(' ');
console.log(`${os.cpus()[0].model}, ${os.cpus().length} processors, ${kernel}; ` +
  `${values.size} MiB of text, its row ${(rowSize / (1 << 20)).toFixed(0)} MiB; median of ` +
  `${runs}; the page from the click until its result is ready to save, native output to a file`);
for (const { name, times } of measured) {
  const encrypt = median(times.pageEncrypt);
  const fill = median(times.fillRow);
  console.log(`${name} encrypt: page ${ms(encrypt)}; filling a buffer of the row's size and ` +
    `making a Blob of it ${ms(fill)} (page ${(encrypt / fill).toFixed(2)}x that); reading the ` +
    `text ${ms(median(times.readText))}; native ${ms(median(times.nativeEncrypt))}`);
  const decrypt = median(times.pageDecrypt);
  const read = median(times.readRow);
  console.log(`${name} decrypt: page ${ms(decrypt)} in ${times.slices.join(', ')} slices; ` +
    `reading the row ${ms(read)} (page ${(decrypt / read).toFixed(2)}x that); native ` +
    `${ms(median(times.nativeDecrypt))}`);
  console.log(`${name} each run: decrypt ${times.pageDecrypt.map(ms).join(', ')}; read ` +
    `${times.readRow.map(ms).join(', ')}; encrypt ${times.pageEncrypt.map(ms).join(', ')}`);
}
