// A large decrypt whose result is kept on the page, run in slices of its row on several workers
// at once, so that reading the file and the module's work are shared out: each slice starts just
// after a blank and at a digit, so that no number is cut and no slice but the first can start
// with a byte order mark, and the slices' texts, joined in order, are the row's. Where a slice
// cannot give what the whole row gives (a stray byte or any error, whose line and column count
// from its slice's start; a worker that failed; a first slice whose text is shorter than what
// the page shows of a result), the row is decrypted whole instead, as a job of one worker.
'use strict';

const slicing = {
  // Rows of at least twice this many bytes run in slices, none smaller than it.
  least: 16 << 20,
  // At most this many, and as many as the browser says it has processors, but at least two.
  most: 8,
};
// A slice's result goes to the page in chunks smaller than a whole job's, as several workers
// each hold a few at once: at most 12 MiB of pieces and three 4 MiB chunks a worker.
const sliceChunkSize = 4 << 20;
// Of a result, the first bytes that the program shows (page_files.cpp's shown_size): the first
// slice's text must reach that far for what it shows to be what the whole row's would be.
const shownSize = 64 << 10;
// Bytes looked through for a place to cut, from where a cut would share the row out evenly.
const cutLook = 64 << 10;

// Slices for `job`: 0 where it is not a decrypt or too small for two.
function sliceCount(job) {
  if (job.command !== 1) {
    return 0;
  }
  const processors = Math.max(2, Math.min(slicing.most, navigator.hardwareConcurrency || 2));
  return Math.min(processors, Math.floor(job.source.size / slicing.least));
}

const isBlank = (byte) => byte === 0x20 || (byte >= 0x09 && byte <= 0x0D);
const isDigit = (byte) => byte === 0x30 || byte === 0x31;

// The first place from `at` on, within cutLook bytes, that follows a blank and holds a digit;
// null where there is none.
async function cutFrom(source, at) {
  const bytes = new Uint8Array(await source.slice(at - 1, at - 1 + cutLook).arrayBuffer());
  for (let k = 1; k < bytes.length; k += 1) {
    if (isBlank(bytes[k - 1]) && isDigit(bytes[k])) {
      return at - 1 + k;
    }
  }
  return null;
}

// `source` in up to `count` slices of about the same size, each but the first starting at a cut.
async function slicesOf(source, count) {
  const starts = [0];
  for (let k = 1; k < count; k += 1) {
    const cut = await cutFrom(source, Math.floor((source.size * k) / count));
    if (cut !== null && cut > starts[starts.length - 1] && cut < source.size) {
      starts.push(cut);
    }
  }
  return starts.map((start, k) => source.slice(start, starts[k + 1] ?? source.size));
}

// The first `size` bytes of the parts joined.
function joinedStart(parts, size) {
  const bytes = new Uint8Array(Math.min(size, parts.reduce((sum, part) => sum + part.length, 0)));
  let at = 0;
  for (const part of parts) {
    const count = Math.min(part.length, bytes.length - at);
    bytes.set(part.subarray(0, count), at);
    at += count;
  }
  return bytes;
}

// Whether slice `k`'s end is what the whole row gives for its part.
function sliceGave(heard, k) {
  const done = heard.done;
  return Boolean(done) && done.status === 0 && done.whole && done.errors === '' &&
    (k > 0 || done.size >= shownSize);
}

// Runs decrypt `job` in slices on `workers` (JobWorker), one each, the result into `store`:
// resolves as JobWorker.run does for the whole job, or with null where the row is to be
// decrypted whole instead. `nextId()` numbers each slice's job; `cancelled()` tells whether the
// job was cancelled, which cancels every slice.
async function decryptInSlices(job, store, progress, { workers, nextId, cancelled }) {
  const slices = await slicesOf(job.source, workers.length);
  if (cancelled()) {
    return { cancelled: true };
  }
  if (slices.length < 2) {
    return null;
  }
  const total = job.source.size;
  const done = slices.map(() => 0);
  const stores = slices.map(() => new ResultStore(null));
  let givenUp = false;
  const heard = await Promise.all(slices.map((slice, k) => workers[k].run(
    { ...job, source: slice, chunkSize: Math.min(job.chunkSize, sliceChunkSize),
      budgetSize: total },
    nextId(), stores[k], (read) => {
      done[k] = read;
      progress(done.reduce((sum, count) => sum + count, 0), total);
    },
  ).then((end) => {
    // Once one slice cannot give its part, the others are stopped at once.
    if (!sliceGave(end, k) && !givenUp) {
      givenUp = true;
      workers.forEach((worker, other) => other !== k && worker.cancel());
    }
    return end;
  })));
  if (givenUp || cancelled()) {
    await Promise.all(stores.map((part) => part.discard()));
    if (cancelled()) {
      return { cancelled: true };
    }
    return heard.find((end) => end.tooLarge) || null;
  }
  await Promise.all(stores.map((part) => part.stored()));
  store.blobs = stores.flatMap((part) => part.blobs);
  store.mostHeld = stores.reduce((sum, part) => sum + part.mostHeld, 0);
  return {
    slices: slices.length,
    done: {
      status: 0,
      whole: true,
      size: heard.reduce((sum, end) => sum + end.done.size, 0),
      errors: '',
      shown: heard[0].done.shown,
      copied: joinedStart(heard.map((end) => end.done.copied), job.copySize),
    },
  };
}
