// The page in every engine QVX_ENGINES names (chromium, firefox, webkit), from disk and from a
// static server: what differs between engines. A session typed into the console shows the
// program's screen; typed text and a file encrypt to the program's rows, and the row decrypts
// back; errors, notes, a failure and Cancel; the key's advice; Tab through the controls; nothing
// scrolls sideways at a phone's width. With QVX_SCREENSHOTS set to a folder, each engine's page is
// saved there at 390 and 1280 px, after a session and a files job, to be looked at.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';

import { engines, inPage, openIn, origins, startEngine, waitFor } from './engines.mjs';
import { nativeOneShot, nativeScreen, temporaryFolder } from './support.mjs';

const enter = { key: 'Enter' };
const session = ['encrypt', enter, '+ 3', enter, 'hi there', enter, 'decrypt', enter,
  '1101011 1101100 100011 1110111 1101011 1101000 1110101 1101000', enter, '+ 3', enter,
  'encrypt', enter, '+200', enter, 'héllo ✓', enter, 'exit', enter];
const columns = 80;
const rows = 40;

let served;
let expectedScreen;
before(async () => {
  served = await origins();
  expectedScreen = await nativeScreen(session, columns, rows);
});
after(async () => { await served?.close(); });

// `size` bytes of every value, scattered by a multiplicative hash taken from bit `from` on.
function scatteredBytes(size, from) {
  const bytes = Buffer.alloc(size);
  for (let at = 0; at < bytes.length; at += 1) {
    bytes[at] = (Math.imul(at, 2654435761) >>> from) & 0xff;
  }
  return bytes;
}

// 32-bit FNV-1a of bytes, here and in the page: the same for the same bytes.
function fnv(bytes) {
  let hash = 0x811c9dc5;
  for (const byte of bytes) {
    hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
  }
  return hash;
}
const pageResult = async () => {
  const blob = window.qvx.result;
  if (!blob) {
    return null;
  }
  const bytes = new Uint8Array(await blob.arrayBuffer());
  let hash = 0x811c9dc5;
  for (const byte of bytes) {
    hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
  }
  return { size: bytes.length, hash };
};

// Fills the files part and runs `command`; the job's outcome, errors and what is shown.
async function runJob(tab, { command, key, file, text = '' }) {
  if (file) {
    await tab.upload(file);
  }
  await inPage(tab, (fields) => {
    if (!fields.file) {
      document.getElementById('forget-file').click();
      document.getElementById('text').value = fields.text;
    }
    document.getElementById('key').value = fields.key;
    window.qvx.lastJob = undefined;
    document.getElementById(fields.command).click();
    return true;
  }, { command, key, text, file: Boolean(file) });
  try {
    await waitFor(tab, () => window.qvx.lastJob, { timeout: 30000 });
  } catch (error) {
    const state = await inPage(tab, () => [window.qvx.busy, ...['result-state', 'errors',
      'file-name', 'progress-text'].map((id) => document.getElementById(id).textContent)]);
    throw new Error(`${error.message}: the page says ${JSON.stringify(state)}`);
  }
  return inPage(tab, () => ({
    ...window.qvx.lastJob,
    errors: document.getElementById('errors').textContent,
    shown: document.getElementById('result').textContent,
  }));
}

// Starts a decrypt of `file` under +3, cancels it once it has read something, and gives the
// outcome of the job.
async function decryptAndCancel(tab, file) {
  await tab.upload(file);
  await inPage(tab, () => {
    document.getElementById('key').value = '+3';
    window.qvx.lastJob = undefined;
    document.getElementById('decrypt').click();
    return true;
  });
  await waitFor(tab, () => document.getElementById('progress').value > 0);
  await inPage(tab, () => {
    document.getElementById('cancel').click();
    return true;
  });
  return waitFor(tab, () => window.qvx.lastJob);
}

// The page's screen at the program's size, after typing `steps` into its terminal.
async function typeSession(tab, steps) {
  await inPage(tab, (size) => {
    window.qvx.setSize(size[0], size[1]);
    window.qvx.terminal.focus();
    return true;
  }, [columns, rows]);
  for (const step of steps) {
    if (typeof step === 'string') {
      await tab.typeText(step);
    } else {
      await tab.press(step.key);
    }
    await inPage(tab, () => window.qvx.settled().then(() => true));
  }
  await waitFor(tab, () => !window.qvx.running);
  const shown = await inPage(tab, () => {
    const buffer = window.qvx.terminal.buffer.active;
    const lines = [];
    for (let row = 0; row < buffer.length; row += 1) {
      lines.push(buffer.getLine(row).translateToString(true).replace(/ +$/, ''));
    }
    return lines;
  });
  while (shown.length > 0 && shown[shown.length - 1] === '') {
    shown.pop();
  }
  return shown;
}

async function screenshot(tab, engine, what) {
  if (process.env.QVX_SCREENSHOTS) {
    await tab.screenshot(path.join(process.env.QVX_SCREENSHOTS, `${engine}-${what}.png`));
  }
}

const noSidewaysScroll = () => document.documentElement.scrollWidth <= window.innerWidth;

// Makes this global (the page's or the worker's) read Blobs one way: 'default' takes BYOB readers
// away, so the default reader runs; 'bytes' turns every Blob's stream into a byte stream, so the
// BYOB reader runs even where the engine's own are not (where the engine has byte streams);
// 'page' refuses the worker's reads of the page's files, so the page reads them for it; 'slow'
// makes every piece take 100 ms more to read, so that a job's reads are still under way when the
// next job starts. Run in the page as it is, and in the worker from its source.
function forceReading(mode) {
  if (mode === 'default') {
    const getReader = ReadableStream.prototype.getReader;
    ReadableStream.prototype.getReader = function onlyDefault(options) {
      if (options && options.mode === 'byob') {
        throw new TypeError('no BYOB reader here');
      }
      return getReader.call(this, options);
    };
  } else if (mode === 'bytes') {
    try {
      new ReadableStream({ type: 'bytes' }).getReader({ mode: 'byob' });
    } catch (error) {
      return false;
    }
    const stream = Blob.prototype.stream;
    Blob.prototype.stream = function byteStream() {
      const reader = stream.call(this).getReader();
      return new ReadableStream({
        type: 'bytes',
        async pull(controller) {
          const { value, done } = await reader.read();
          if (done) {
            controller.close();
            if (controller.byobRequest) {
              controller.byobRequest.respond(0);
            }
          } else if (value.byteLength > 0) {
            controller.enqueue(value);
          }
        },
        cancel(reason) { return reader.cancel(reason); },
      });
    };
  } else if (mode === 'page') {
    Blob.prototype.arrayBuffer = () => Promise.reject(new TypeError('not read here'));
  } else if (mode === 'slow') {
    // eslint-disable-next-line no-undef
    const fill = StreamPieces.prototype.fill;
    // eslint-disable-next-line no-undef
    StreamPieces.prototype.fill = async function slowFill(buffer) {
      const piece = await fill.call(this, buffer);
      await new Promise((resolve) => setTimeout(resolve, 100));
      return piece;
    };
  }
  return true;
}

// Each way a job's input is read: by the worker or by the page, each with a byte stream's BYOB
// reader or the default reader.
const readingPaths = [
  { name: 'the worker, a byte stream', worker: ['bytes', 'slow'], page: [] },
  { name: 'the worker, the default reader', worker: ['default', 'slow'], page: [] },
  { name: 'the page, a byte stream', worker: ['page'], page: ['bytes', 'slow'] },
  { name: 'the page, the default reader', worker: ['page'], page: ['default', 'slow'] },
];

for (const name of engines) {
  describe(name, () => {
    let engine;
    before(async () => { engine = await startEngine(name); });
    after(async () => { await engine?.close(); });

    test('a typed session shows the program\'s screen, from disk and from a server', async () => {
      for (const origin of served.addresses) {
        const tab = await openIn(engine, origin.address);
        assert.deepEqual(await typeSession(tab, session), expectedScreen, origin.name);
        assert.deepEqual(tab.problems, [], origin.name);
        await tab.close();
      }
    });

    test('typed text and a 3 MiB file encrypt to the program\'s rows, and decrypt back',
      async () => {
        const folder = temporaryFolder();
        const bytes = scatteredBytes(3 << 20, 13);
        const original = path.join(folder, 'photo.bin');
        writeFileSync(original, bytes);
        const row = nativeOneShot(['encrypt', '+200', original]).output;
        const rowFile = path.join(folder, 'photo.bin.row');
        writeFileSync(rowFile, row);
        for (const origin of served.addresses) {
          const tab = await openIn(engine, origin.address);
          const typed = await runJob(tab, { command: 'encrypt', key: '+200', text: 'héllo ✓' });
          assert.equal(typed.status, 0, typed.errors);
          assert.equal(typed.shown,
            nativeOneShot(['encrypt', '+200'], { input: 'héllo ✓' }).output.toString());

          const encrypted = await runJob(tab, { command: 'encrypt', key: '+200', file: original });
          assert.equal(encrypted.status, 0, `${origin.name}: ${encrypted.errors}`);
          assert.deepEqual(await inPage(tab, pageResult), { size: row.length, hash: fnv(row) },
            origin.name);
          const decrypted = await runJob(tab, { command: 'decrypt', key: '+200', file: rowFile });
          assert.equal(decrypted.status, 0, `${origin.name}: ${decrypted.errors}`);
          assert.equal(decrypted.name, 'photo.bin');
          assert.deepEqual(await inPage(tab, pageResult),
            { size: bytes.length, hash: fnv(bytes) }, origin.name);
          assert.deepEqual(tab.problems, [], origin.name);
          await tab.close();
        }
      });

    test('errors and notes are the program\'s, and the key is advised on as it is typed',
      async () => {
        const tab = await openIn(engine, served.addresses[0].address);
        const folder = temporaryFolder();
        for (const job of [
          { command: 'decrypt', key: '+0', text: '1000001 1000010\n10x1 11' },
          { command: 'encrypt', key: '-98', text: 'abc' },
        ]) {
          writeFileSync(path.join(folder, 'text'), job.text);
          const native = nativeOneShot([job.command, job.key, 'text'], { cwd: folder });
          const shown = await runJob(tab, job);
          assert.equal(shown.errors, native.errors, job.key);
          assert.equal(shown.status, native.status, job.key);
        }
        for (const [key, advice] of [['+3', /loses bytes 0x80 to 0xFC/],
          ['+200', /keeps every byte/], ['- 5', /- -128 or less/]]) {
          await inPage(tab, (typed) => {
            const field = document.getElementById('key');
            field.value = typed;
            field.dispatchEvent(new Event('input'));
            return true;
          }, key);
          const said = await waitFor(tab, (pattern) =>
            new RegExp(pattern).test(document.getElementById('key-advice').textContent) &&
              document.getElementById('key-advice').textContent, { args: [advice.source] });
          assert.match(said, advice, key);
        }
        assert.deepEqual(tab.problems, []);
        await tab.close();
      });

    test('an empty input, typed or a file, ends each time; so does one as long as a piece',
      async () => {
        const tab = await openIn(engine, served.addresses[0].address);
        const folder = temporaryFolder();
        const empty = path.join(folder, 'empty');
        writeFileSync(empty, '');
        // Jobs on nothing, one after another: each must end, with nothing to offer.
        for (let round = 0; round < 3; round += 1) {
          for (const job of [{ command: 'encrypt', key: '+3' }, { command: 'decrypt', key: '+3' },
            { command: 'encrypt', key: '+3', file: empty }]) {
            const ended = await runJob(tab, job);
            assert.deepEqual([ended.status, ended.size, ended.shown], [0, 0, ''],
              `${job.command}${job.file ? ' of a file' : ''}, round ${round}`);
          }
        }
        // A file as long as the pieces it is read in, to the byte.
        const piece = Buffer.alloc(4 << 20, 'piece ');
        const pieceFile = path.join(folder, 'piece.txt');
        writeFileSync(pieceFile, piece);
        const row = nativeOneShot(['encrypt', '+3', pieceFile]).output;
        const encrypted = await runJob(tab, { command: 'encrypt', key: '+3', file: pieceFile });
        assert.equal(encrypted.status, 0, encrypted.errors);
        assert.deepEqual(await inPage(tab, pageResult), { size: row.length, hash: fnv(row) });
        assert.deepEqual(tab.problems, []);
        await tab.close();
      });

    test('Find the key names the row\'s very key, puts it in the key field, and Enter there decrypts',
      async () => {
        const tab = await openIn(engine, served.addresses[0].address);
        const folder = temporaryFolder();
        const text = 'Dear Ana, the café opens at nine tomorrow; bring the keys. Привет! 你好。';
        const rowFile = path.join(folder, 'letter.row');
        writeFileSync(rowFile, nativeOneShot(['encrypt', '-w', '50', '+1000'],
          { input: Buffer.from(text) }).output);
        const native = nativeOneShot(['guess', '--key-only', rowFile]);
        assert.equal(native.output.toString(), '+1000\n');
        const found = await runJob(tab, { command: 'find-key', key: '', file: rowFile });
        assert.equal(found.status, 0, found.errors);
        assert.equal(found.keys[0].key, '+1000');
        assert.ok(found.keys[0].start.startsWith('Dear Ana, the café'), found.keys[0].start);
        // After an encrypt, Use says that Decrypt runs with the key: Enter in the field runs it.
        assert.equal((await runJob(tab, { command: 'encrypt', key: '+1', text: 'x' })).status, 0);
        assert.equal((await runJob(tab, { command: 'find-key', key: '', file: rowFile })).status, 0);
        await inPage(tab, () => {
          window.qvx.lastJob = undefined;
          document.querySelector('#keys button').click();
          return true;
        });
        assert.deepEqual(await inPage(tab, () => [document.getElementById('key').value,
          document.activeElement.id]), ['+1000', 'key']);
        await tab.press('Enter');
        const back = await waitFor(tab, () => window.qvx.lastJob);
        assert.equal(back.status, 0);
        assert.equal(back.name, 'letter');
        assert.equal(await inPage(tab, async () => window.qvx.result.text()), text);
        assert.deepEqual(tab.problems, []);
        await tab.close();
      });

    test('what a person meets: the keys stay to try in turn, focus stays on what they use',
      async () => {
        const tab = await openIn(engine, served.addresses[0].address);
        assert.match(await inPage(tab, () => document.getElementById('key').placeholder),
          /^[+-] ?\d+$/);
        const folder = temporaryFolder();
        const text = 'The quick brown fox jumps over the lazy dog, again and again.';
        const rowFile = path.join(folder, 'fox.row');
        writeFileSync(rowFile, nativeOneShot(['encrypt', '+1000'], { input: text }).output);
        const found = await runJob(tab, { command: 'find-key', key: '', file: rowFile });
        assert.ok(found.keys.length >= 2, JSON.stringify(found.keys));
        // Each key's text is nearer its own key than the next key's.
        const spacing = await inPage(tab, () => [...document.querySelectorAll('#keys li')]
          .map((item) => {
            const [use, share, start] = [...item.children].map((part) => part.getBoundingClientRect());
            const next = item.nextElementSibling && item.nextElementSibling.firstElementChild
              .getBoundingClientRect();
            const within = start.top >= share.bottom ? start.top - share.bottom :
              start.left - share.right;
            return { within, toNext: next ? next.top - Math.max(use.bottom, start.bottom) : null };
          }));
        for (const gaps of spacing.slice(0, -1)) {
          assert.ok(gaps.toNext > gaps.within, JSON.stringify(spacing));
        }
        const keysShown = () => !document.getElementById('keys').hidden &&
          document.querySelectorAll('#keys li').length;
        // The first key, then Enter in the key field; the second, then Decrypt by the keyboard:
        // the list stays for each, and the focus stays where the person is.
        for (const [index, how] of [[0, 'key'], [1, 'decrypt']]) {
          await inPage(tab, (at, focused) => {
            window.qvx.lastJob = undefined;
            document.querySelectorAll('#keys button')[at].click();
            document.getElementById(focused).focus();
            return true;
          }, index, how);
          await tab.press('Enter');
          assert.equal(await inPage(tab, () => document.activeElement.id), how);
          const decrypted = await waitFor(tab, () => window.qvx.lastJob);
          assert.equal(decrypted.status, 0, how);
          assert.equal(await inPage(tab, () => document.activeElement.id), how);
          assert.equal(await inPage(tab, keysShown), found.keys.length, how);
          if (index === 0) {
            assert.equal(await inPage(tab, async () => window.qvx.result.text()), text);
          }
        }
        // Back to typing: the list goes, and the focus is in the text.
        await inPage(tab, () => {
          document.getElementById('forget-file').click();
          return true;
        });
        assert.deepEqual(await inPage(tab, () => [document.getElementById('keys').hidden,
          document.activeElement.id]), [true, 'text']);
        // A round trip: the focus waits on the way back to typing, one key away.
        assert.equal((await runJob(tab, { command: 'encrypt', key: '+200', text: 'hello' }))
          .status, 0);
        await inPage(tab, () => {
          window.qvx.lastJob = undefined;
          document.getElementById('round-trip').click();
          return true;
        });
        assert.equal((await waitFor(tab, () => window.qvx.lastJob)).status, 0);
        assert.equal(await inPage(tab, async () => window.qvx.result.text()), 'hello');
        assert.equal(await inPage(tab, () => document.activeElement.id), 'forget-file');
        await tab.press('Enter');
        assert.deepEqual(await inPage(tab, () => [document.activeElement.id,
          document.getElementById('text').disabled]), ['text', false]);
        // A job asked for while one runs says why it did not start.
        const twice = await inPage(tab, () => {
          window.qvx.lastJob = undefined;
          document.getElementById('encrypt').click();
          document.getElementById('encrypt').click();
          return document.getElementById('result-state').textContent;
        });
        assert.match(twice, /A job is running: it ends first, or Cancel stops it\.$/);
        assert.equal((await waitFor(tab, () => window.qvx.lastJob)).status, 0);
        assert.deepEqual(tab.problems, []);
        await tab.close();
      });

    test('a failure is one line and the next job works; Cancel stops a job at once', async () => {
      const tab = await openIn(engine, served.addresses[0].address);
      await inPage(tab, () => {
        const script = document.getElementById('qvx-files-worker');
        window.originalWorker = script.textContent;
        script.textContent += "\nready.then((m) => { m._qvx_job_feed = () => { throw new RangeError('no room'); }; });\n";
        return true;
      });
      const failed = await runJob(tab, { command: 'encrypt', key: '+3', text: 'hello' });
      assert.equal(failed.outcome, 'failed');
      assert.equal(failed.errors, 'qvx stopped: RangeError: no room');
      // The next worker's jobs never end by themselves after their first piece: the input stops
      // coming. A text of one piece still goes through.
      await inPage(tab, () => {
        document.getElementById('qvx-files-worker').textContent = `${window.originalWorker}
const nextPiece = Pieces.prototype.next;
Pieces.prototype.next = async function next() {
  this.handed = (this.handed || 0) + 1;
  return this.handed === 1 ? nextPiece.call(this) : new Promise(() => {});
};`;
        return true;
      });
      assert.equal((await runJob(tab, { command: 'encrypt', key: '+3', text: 'hi' })).status, 0);

      const folder = temporaryFolder();
      const rowFile = path.join(folder, 'large.row');
      writeFileSync(rowFile, nativeOneShot(['encrypt', '+3'],
        { input: Buffer.alloc(2 << 20, 'abcdefghijklmnopqrstuvwxyz') }).output);
      const cancelled = await decryptAndCancel(tab, rowFile);
      assert.equal(cancelled.outcome, 'cancelled');
      assert.ok(cancelled.progress[cancelled.progress.length - 1] < 1);
      await inPage(tab, () => {
        document.getElementById('qvx-files-worker').textContent = window.originalWorker;
        return true;
      });
      assert.equal((await runJob(tab, { command: 'encrypt', key: '+3', text: 'again' })).status,
        0);
      // A job that fails on the page's side (here, an address for its download, or for a new
      // worker, that the browser will not make) says so, and the buttons come back.
      await inPage(tab, () => {
        window.makeAddress = URL.createObjectURL;
        URL.createObjectURL = () => { throw new RangeError('no room for the worker'); };
        return true;
      });
      const unstarted = await runJob(tab, { command: 'encrypt', key: '+3', text: 'hello' });
      assert.equal(unstarted.outcome, 'failed');
      assert.equal(unstarted.errors, 'qvx stopped: RangeError: no room for the worker');
      assert.equal(await inPage(tab, () => window.qvx.busy), false);
      await inPage(tab, () => {
        URL.createObjectURL = window.makeAddress;
        return true;
      });
      assert.equal((await runJob(tab, { command: 'encrypt', key: '+3', text: 'again' })).status,
        0);
      assert.deepEqual(tab.problems, []);
      await tab.close();
    });

    test('jobs back to back on every way of reading: nothing of one reaches the next',
      async () => {
        const folder = temporaryFolder();
        // A row of 20 MiB with a stray byte near its start, which stops its job at once, and a
        // row that takes a while, to cancel.
        const row = nativeOneShot(['encrypt', '+3'],
          { input: Buffer.alloc(3 << 20, 'abcdefghijklmnopqrstuvwxyz') }).output;
        const stray = Buffer.concat([Buffer.from('1100100 10x1 '), row]);
        const strayFile = path.join(folder, 'stray.row');
        writeFileSync(strayFile, stray);
        const longFile = path.join(folder, 'long.row');
        writeFileSync(longFile, row);
        // A job on a file of this name waits for ever after its first piece, while its reading
        // goes on, until it is cancelled.
        const holdFile = path.join(folder, 'hold.row');
        writeFileSync(holdFile, row);
        const hold = `
const runAny = run;
let holdsJob = false;
run = (job) => { holdsJob = job.name === 'hold.row'; return runAny(job); };
const nextPiece = Pieces.prototype.next;
Pieces.prototype.next = async function next() {
  this.handed = (this.handed || 0) + 1;
  return holdsJob && this.handed > 1 ? new Promise(() => {}) : nextPiece.call(this);
};
`;
        const abc = nativeOneShot(['encrypt', '+3'], { input: 'abc' }).output.toString();
        const strayNative = nativeOneShot(['decrypt', '+3', 'stray.row'], { cwd: folder });
        for (const reading of readingPaths) {
          const tab = await openIn(engine, served.addresses[0].address);
          await inPage(tab, (modes, force, held) => {
            const script = document.getElementById('qvx-files-worker');
            script.textContent += modes.map((mode) => `\n(${force})(${JSON.stringify(mode)});\n`)
              .join('') + held;
            return true;
          }, reading.worker, forceReading.toString(), hold);
          for (const mode of reading.page) {
            await inPage(tab, forceReading, mode);
          }
          for (let round = 0; round < 3; round += 1) {
            const label = `${reading.name}, round ${round}`;
            const stopped = await runJob(tab, { command: 'decrypt', key: '+3', file: strayFile });
            assert.deepEqual([stopped.status, stopped.errors], [strayNative.status,
              strayNative.errors], label);
            const quick = await runJob(tab, { command: 'encrypt', key: '+3', text: 'abc' });
            assert.deepEqual([quick.status, quick.size, quick.shown === abc], [0, abc.length, true],
              `${label}: after a job stopped at an error`);

            assert.equal((await decryptAndCancel(tab, holdFile)).outcome, 'cancelled', label);
            const again = await runJob(tab, { command: 'encrypt', key: '+3', text: 'abc' });
            assert.deepEqual([again.status, again.size, again.shown === abc], [0, abc.length, true],
              `${label}: after a cancelled job`);
            const whole = await runJob(tab, { command: 'decrypt', key: '+3', file: longFile });
            assert.equal(whole.status, 0, `${label}: ${whole.errors}`);
            assert.equal(whole.size, 3 << 20, label);
          }
          assert.deepEqual(tab.problems, [], reading.name);
          await tab.close();
        }
      });

    test('a large row decrypts in slices on several workers, as the program decrypts it whole',
      async () => {
        const folder = temporaryFolder();
        const bytes = scatteredBytes(640 << 10, 11);
        const file = (name, contents) => {
          writeFileSync(path.join(folder, name), contents);
          return path.join(folder, name);
        };
        const original = file('data.bin', bytes);
        // Wrapped, with CR LF line ends and a byte order mark.
        const wrapped = nativeOneShot(['encrypt', '-w', '76', '+200', original]).output;
        const row = Buffer.concat([Buffer.from([0xEF, 0xBB, 0xBF]),
          Buffer.from(wrapped.toString().replaceAll('\n', '\r\n'))]);
        const plain = nativeOneShot(['encrypt', '+200', original]).output;
        const half = plain.subarray(0, plain.lastIndexOf(' ', plain.length / 2) + 1);
        const cases = [
          { name: 'data.bin.row', row, slices: 'several' },
          // A stray byte in the last slice: its line and column are the whole row's.
          { name: 'late.row', row: Buffer.concat([row.subarray(0, row.length - 2000), Buffer.from('2'),
            row.subarray(row.length - 1999)]), slices: 1 },
          // A byte order mark after a blank, where two slices would be cut: a stray byte there.
          { name: 'mark.row', row: Buffer.concat([half, Buffer.from([0xEF, 0xBB, 0xBF]),
            half.subarray(3)]), slices: 1, most: 2 },
        ];
        for (const origin of served.addresses) {
          const tab = await openIn(engine, origin.address);
          for (const job of cases) {
            const label = `${origin.name}, ${job.name}`;
            const rowFile = file(job.name, job.row);
            const native = nativeOneShot(['decrypt', '+200', job.name], { cwd: folder });
            await inPage(tab, (most) => {
              Object.assign(window.qvx.slicing, { least: 1 << 20, most });
              return true;
            }, job.most || 8);
            const sliced = await runJob(tab, { command: 'decrypt', key: '+200', file: rowFile });
            assert.deepEqual([sliced.status, sliced.errors], [native.status, native.errors], label);
            assert.deepEqual(await inPage(tab, pageResult),
              { size: native.output.length, hash: fnv(native.output) }, label);
            if (job.slices === 1) {
              assert.equal(sliced.slices, 1, label);
              continue;
            }
            assert.ok(sliced.slices >= 2, `${label}: ${sliced.slices} slices`);
            // What the page shows is what it shows of the row decrypted whole.
            await inPage(tab, () => {
              window.qvx.slicing.least = Infinity;
              return true;
            });
            const whole = await runJob(tab, { command: 'decrypt', key: '+200', file: rowFile });
            assert.deepEqual([whole.slices, whole.shown], [1, sliced.shown], label);
          }
          assert.deepEqual(tab.problems, [], origin.name);
          await tab.close();
        }
        // Cancel stops every slice, however far each has gone, and the next job runs afresh. Half
        // the slices of a file of this name wait for ever for their input.
        const held = `
const runAny = run;
let holdsJob = false;
run = (job) => {
  holdsJob = job.name === 'hold.row';
  return runAny(job);
};
const nextPiece = Pieces.prototype.next;
Pieces.prototype.next = function next() {
  return holdsJob && this.job % 2 === 0 ? new Promise(() => {}) : nextPiece.call(this);
};
`;
        const tab = await openIn(engine, served.addresses[0].address);
        await inPage(tab, (script) => {
          document.getElementById('qvx-files-worker').textContent += script;
          window.qvx.slicing.least = 1 << 20;
          return true;
        }, held);
        const cancelled = await decryptAndCancel(tab, file('hold.row', row));
        assert.equal(cancelled.outcome, 'cancelled');
        const again = await runJob(tab, { command: 'decrypt', key: '+200', file: path.join(folder, cases[0].name) });
        assert.ok(again.slices >= 2, `${again.slices} slices`);
        assert.deepEqual(await inPage(tab, pageResult), { size: bytes.length, hash: fnv(bytes) });
        assert.deepEqual(tab.problems, []);
        await tab.close();
      });

    test('Tab reaches the controls, and at 390 px nothing scrolls sideways', async () => {
      const tab = await openIn(engine, served.addresses[1].address);
      await inPage(tab, () => {
        document.activeElement.blur();
        return true;
      });
      const reached = [];
      for (let presses = 0; presses < 16; presses += 1) {
        await tab.press('Tab');
        reached.push(await inPage(tab, () => document.activeElement.id ||
          document.activeElement.tagName.toLowerCase()));
      }
      for (const control of ['key', 'text', 'encrypt', 'decrypt', 'terminal']) {
        assert.ok(reached.includes(control), `${control} not reached: ${reached.join(', ')}`);
      }
      await screenshot(tab, name, '1280-start');
      await typeSession(tab, session);
      await runJob(tab, { command: 'encrypt', key: '+3', text: 'hello there '.repeat(40) });
      await screenshot(tab, name, '1280-after');
      await tab.close();

      const phone = await openIn(engine, served.addresses[1].address, { width: 390, height: 844 });
      // WebKit's MiniBrowser keeps its window at least 447 px wide: it is checked at that width.
      const width = await inPage(phone, () => window.innerWidth);
      assert.ok(width === 390 || (name === 'webkit' && width <= 450), `${width} px wide`);
      assert.ok(await inPage(phone, noSidewaysScroll));
      await screenshot(phone, name, '390-start');
      await runJob(phone, { command: 'encrypt', key: '+3', text: 'hello there '.repeat(40) });
      assert.ok(await inPage(phone, noSidewaysScroll));
      await screenshot(phone, name, '390-after');
      assert.deepEqual(phone.problems, []);
      await phone.close();
    });
  });
}
