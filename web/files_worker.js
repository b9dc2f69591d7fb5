// The files part's worker: runs a one-shot command of the program's (createQvxFiles) on a text or
// a file. A worker of its own reads the input as a stream into a few buffers that go back and
// forth, so that reading goes on while the program takes a piece a call; the result goes to the
// page in large chunks, which the page stores (in memory or in a file) and hands back to be
// filled again, so the memory stays the same whatever the input's size.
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
    this.sent = [];  // the page's answers to the chunks it holds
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

  // Sends the full chunks (and with `last` the one begun) to the page. At most two are with the
  // page at once: past that, waits until it has stored the oldest and handed it back; with
  // `last`, until it has stored them all.
  async send(last) {
    if (last && this.chunk !== null && this.used > 0) {
      this.full.push(this.chunk.subarray(0, this.used));
      this.chunk = null;
    }
    for (const chunk of this.full.splice(0)) {
      if (this.sent.length === 2) {
        this.spare.push(new Uint8Array(await this.sent.shift()));
      }
      this.sent.push(new Promise((resolve) => {
        stored.push(resolve);
        postMessage({ chunk }, [chunk.buffer]);
      }));
    }
    if (last) {
      await Promise.all(this.sent.splice(0));
    }
  }
}

// The input is read in a worker of its own, so that the next pieces are read while the program
// takes one: its stream, read into `pieceCount` buffers of `pieceSize` bytes that go back and
// forth between the two workers, each filled whole but the last.
const pieceCount = 3;
const readerSource = `'use strict';
let reader = null;
let ended = false;
const free = [];
let filling = false;
async function fill(buffer) {
  let filled = 0;
  while (filled < buffer.byteLength) {
    const { value, done } =
      await reader.read(new Uint8Array(buffer, filled, buffer.byteLength - filled));
    if (value) {
      buffer = value.buffer;
    }
    if (done) {
      return { buffer, filled, last: true };
    }
    filled += value.byteLength;
  }
  return { buffer, filled, last: false };
}
async function pump() {
  if (filling) {
    return;
  }
  filling = true;
  while (!ended && free.length > 0) {
    try {
      const piece = await fill(free.shift());
      ended = piece.last;
      postMessage({ piece }, [piece.buffer]);
    } catch (error) {
      ended = true;
      postMessage({ failed: true });
    }
  }
  filling = false;
}
onmessage = ({ data }) => {
  if (data.source) {
    reader = data.source.stream().getReader({ mode: 'byob' });
    ended = false;
  }
  if (data.buffer) {
    free.push(data.buffer);
  }
  pump();
};`;

// A job's input, a piece at a time as the reading worker hands them over, in order.
class Pieces {
  constructor(source) {
    this.worker = new Worker(URL.createObjectURL(
      new Blob([readerSource], { type: 'text/javascript' })));
    this.waiting = [];
    this.ready = [];
    this.worker.onmessage = ({ data }) => {
      const waiter = this.waiting.shift();
      if (waiter) {
        waiter(data);
      } else {
        this.ready.push(data);
      }
    };
    this.worker.postMessage({ source });
    for (let count = 0; count < pieceCount; count += 1) {
      const buffer = new ArrayBuffer(pieceSize);
      this.worker.postMessage({ buffer }, [buffer]);
    }
  }

  // The next piece, {bytes, last}, or null where the browser could not read the input.
  async next() {
    const data = this.ready.length > 0 ? this.ready.shift() :
      await new Promise((resolve) => this.waiting.push(resolve));
    if (data.failed) {
      return null;
    }
    return { bytes: new Uint8Array(data.piece.buffer, 0, data.piece.filled), last: data.piece.last };
  }

  // Hands a piece's memory back to be filled again.
  giveBack(bytes) {
    this.worker.postMessage({ buffer: bytes.buffer }, [bytes.buffer]);
  }

  stop() {
    this.worker.terminate();
  }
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
    const pieces = new Pieces(job.source);
    let done = 0;
    try {
      for (;;) {
        const got = await pieces.next();
        if (got === null) {
          // The browser could not read the file: the program says so, as for a read error.
          module._qvx_job_feed(-1, 1);
          break;
        }
        piece = got.bytes;
        pieceAt = 0;
        const more = module._qvx_job_feed(piece.length, got.last ? 1 : 0);
        done += piece.length;
        pieces.giveBack(piece);
        piece = new Uint8Array(0);
        postMessage({ progress: { done, total } });
        await result.send(false);
        if (got.last || !more) {
          break;
        }
      }
    } finally {
      pieces.stop();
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
