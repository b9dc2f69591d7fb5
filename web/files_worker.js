// The files part's worker: runs a one-shot command of the program's (createQvxFiles) on a text or
// a file. It reads the input as a stream into two buffers it reuses, one read while the program
// takes the other, and hands the program one piece a call; the result goes to the page in large
// chunks, which the page stores (in memory or in a file) and hands back to be filled again, so
// the worker's memory stays the same whatever the input's size.
'use strict';

// Bytes of input a call: large enough that calls cost nothing, small enough that the engine's
// optimised code takes over after the first few.
const pieceSize = 4 << 20;

const side = {};
const ready = createQvxFiles({ qvxPage: side });
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The page's answers to the chunks sent, in the order sent.
const stored = [];

// The result, copied into chunks of `size` bytes as the program writes it; a chunk is sent to
// the page once full.
class Chunks {
  constructor(size) {
    this.size = size;
    this.spare = [];
    this.full = [];
    this.chunk = null;
    this.used = 0;
    this.count = 0;
  }

  take(bytes) {
    for (let at = 0; at < bytes.length;) {
      if (this.chunk === null) {
        this.chunk = this.spare.pop() || new Uint8Array(this.size);
        this.used = 0;
      }
      const count = Math.min(bytes.length - at, this.size - this.used);
      this.chunk.set(bytes.subarray(at, at + count), this.used);
      this.used += count;
      this.count += count;
      at += count;
      if (this.used === this.size) {
        this.full.push(this.chunk);
        this.chunk = null;
      }
    }
  }

  // Sends the full chunks (and with `last` the one begun) and waits until the page has stored
  // each and handed it back.
  async send(last) {
    if (last && this.chunk !== null && this.used > 0) {
      this.full.push(this.chunk.subarray(0, this.used));
      this.chunk = null;
    }
    const sent = this.full.splice(0).map((chunk) => new Promise((resolve) => {
      stored.push(resolve);
      postMessage({ chunk }, [chunk.buffer]);
    }));
    for (const buffer of await Promise.all(sent)) {
      this.spare.push(new Uint8Array(buffer));
    }
  }
}

// Reads from `reader` into `buffer` until it is full or the input ends.
async function fill(reader, buffer) {
  let filled = 0;
  while (filled < buffer.byteLength) {
    const { value, done } =
      await reader.read(new Uint8Array(buffer, filled, buffer.byteLength - filled));
    if (value) {
      buffer = value.buffer;  // the same memory, handed back by the read
    }
    if (done) {
      return { bytes: new Uint8Array(buffer, 0, filled), last: true };
    }
    filled += value.byteLength;
  }
  return { bytes: new Uint8Array(buffer, 0, filled), last: false };
}

// Runs one job: {decrypt, key, name, wrap, source (a Blob), chunkSize}.
async function run(job) {
  const module = await ready;
  const texts = [encoder.encode(job.key), encoder.encode(job.name)];
  const result = new Chunks(job.chunkSize);
  const errors = [];
  const shown = [];
  let piece = new Uint8Array(0);
  let pieceAt = 0;
  side.jobText = (which) => texts[which];
  side.readPiece = (capacity) => {
    const count = Math.min(capacity, piece.length - pieceAt);
    pieceAt += count;
    return piece.subarray(pieceAt - count, pieceAt);
  };
  side.takeResult = (bytes) => result.take(bytes);
  side.takeErrors = (bytes) => errors.push(bytes.slice());
  side.takeShown = (bytes) => shown.push(bytes.slice());

  const total = job.source.size;
  let status = module._qvx_job_start(job.decrypt ? 1 : 0, job.wrap);
  if (status === 0) {
    const reader = job.source.stream().getReader({ mode: 'byob' });
    let spare = new ArrayBuffer(pieceSize);
    let next = fill(reader, new ArrayBuffer(pieceSize));
    let done = 0;
    for (;;) {
      let got;
      try {
        got = await next;
      } catch (error) {
        // The browser could not read the file: the program says so, as for a read error.
        module._qvx_job_feed(-1, 1);
        break;
      }
      if (!got.last) {
        next = fill(reader, spare);
      }
      piece = got.bytes;
      pieceAt = 0;
      const more = module._qvx_job_feed(piece.length, got.last ? 1 : 0);
      spare = piece.buffer;
      piece = new Uint8Array(0);
      done += got.bytes.length;
      postMessage({ progress: { done, total } });
      await result.send(false);
      if (got.last || !more) {
        if (!got.last) {
          next.catch(() => {});
          await reader.cancel().catch(() => {});
        }
        break;
      }
    }
  }
  status = status === 0 ? module._qvx_job_finish() : status;
  const whole = status !== 2 && module._qvx_job_whole() === 1;
  await result.send(true);
  postMessage({
    done: {
      status,
      whole,
      size: result.count,
      errors: decoder.decode(concatenate(errors)),
      shown: decoder.decode(concatenate(shown)),
    },
  });
}

function concatenate(parts) {
  const bytes = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return bytes;
}

// Whatever stops a job (a throw, a rejection, the engine out of memory, a trap in the program)
// reaches the page as one message; the page then starts a new worker for the next job.
function fail(error) {
  const name = error && error.name ? `${error.name}: ` : '';
  postMessage({ failed: `${name}${error && error.message ? error.message : error}` });
}

onmessage = ({ data }) => {
  if (data.stored) {
    stored.shift()(data.stored);
  } else if (data.job) {
    run(data.job).catch(fail);
  }
};
