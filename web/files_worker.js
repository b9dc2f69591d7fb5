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

// A lock named as this worker is, held for its whole life: the page asks for the same lock, and
// is given it when the worker has ended, by whatever means, so that a worker that ends without a
// word does not leave a job waiting for ever. Where there are no locks, the page cannot know.
const holding = self.navigator && navigator.locks && self.name ?
  new Promise((resolve) => {
    navigator.locks.request(self.name, () => {
      postMessage({ holding: self.name });
      resolve();
      return new Promise(() => {});
    }).catch(resolve);
  }) : Promise.resolve();

// The page's answers to the chunks sent, in the order sent, and the job they are for: an answer
// for any other job is not this one's.
const stored = [];
let storing = null;

// The result, copied into chunks of `size` bytes as the program writes it; a chunk is sent to
// the page once full.
class Chunks {
  constructor(size, job) {
    this.size = size;
    this.job = job;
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
        postMessage({ job: this.job, chunk }, [chunk.buffer]);
      }));
    }
    if (last) {
      await Promise.all(this.sent.splice(0));
    }
  }
}

// The input is read here, between the program's calls, into `pieceCount` buffers of `pieceSize`
// bytes that go back and forth: where this worker may not read the page's files (WebKit from
// file://), the page reads them into the same buffers.
const pieceCount = 3;
let readsHere;  // whether this worker reads the page's files: asked once, of a probe

async function readsPageFiles(probe) {
  if (readsHere === undefined) {
    readsHere = await probe.arrayBuffer().then(() => true, () => false);
  }
  return readsHere;
}

// The job's pieces while it reads them. Held here for that time: nothing else on this side holds
// a stream whose read is pending, and Chromium collects it then, so that the read never ends.
// Only its job's pieces are fed to it: a piece that names another job is dropped.
let reading = null;

// A job's input, a piece at a time as it is read here (or by the page), in order. Once stopped,
// its stream is given up (here) or the page is told to give up its own.
class Pieces {
  constructor(source, here, job) {
    this.waiting = [];
    this.ready = [];
    this.fromPage = !here;
    this.job = job;
    reading = this;
    if (here) {
      this.pump = new PiecePump(source, (message) => this.heard(message));
      this.giveBack = (bytes) => this.pump.give(bytes.buffer);
    } else {
      this.pump = null;
      this.giveBack = (bytes) => postMessage({ job, read: bytes.buffer }, [bytes.buffer]);
    }
    for (let count = 0; count < pieceCount; count += 1) {
      this.giveBack(new Uint8Array(pieceSize));
    }
  }

  heard(data) {
    const waiter = this.waiting.shift();
    if (waiter) {
      waiter(data);
    } else {
      this.ready.push(data);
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

  stop() {
    if (reading === this) {
      reading = null;
    }
    if (this.pump) {
      this.pump.stop();
    } else {
      postMessage({ job: this.job, readEnd: true });
    }
  }
}

// Runs one job: {id (which every message of the job names), command (0 encrypt, 1 decrypt, 2
// find the key), key, name, wrap, source (a Blob), chunkSize, budget (the most bytes of result
// the page keeps, or null where it goes to a file), budgetSize (where the source is a slice of
// an input, that input's size, which the budget is for), copySize, probe (a Blob of the page's,
// to learn whether this worker may read the page's files)}.
async function run(job) {
  const module = await ready;
  const texts = [encoder.encode(job.key), encoder.encode(job.name)];
  const result = new Chunks(job.chunkSize, job.id);
  stored.length = 0;
  storing = job.id;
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
  // The result's first bytes, which the page's Copy puts on the clipboard as text.
  const copied = new Uint8Array(Math.min(job.copySize, job.chunkSize));
  let copiedSize = 0;
  side.takeResult = (bytes) => {
    result.take(bytes);
    const count = Math.min(bytes.length, copied.length - copiedSize);
    copied.set(bytes.subarray(0, count), copiedSize);
    copiedSize += count;
  };
  side.takeErrors = (bytes) => errors.push(bytes.slice());
  side.takeShown = (bytes) => shown.push(bytes.slice());

  const total = job.source.size;
  let status = module._qvx_job_start(job.command, job.wrap);
  // A result kept on the page must fit its limit: the most this key can make of this input (of
  // the whole input, where this is a slice of it).
  const largest = status === 0 ? module._qvx_job_largest_result(job.budgetSize ?? total) : 0;
  if (job.budget !== null && largest > job.budget) {
    postMessage({ job: job.id, tooLarge: largest });
    return;
  }
  if (status === 0) {
    const pieces = new Pieces(job.source, await readsPageFiles(job.probe), job.id);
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
        // A buffer goes back to be filled only while the job reads on.
        const reads = !got.last && more;
        if (reads) {
          pieces.giveBack(piece);
        }
        piece = new Uint8Array(0);
        postMessage({ job: job.id, progress: { done, total } });
        await result.send(false);
        if (!reads) {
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
    job: job.id,
    done: {
      status,
      whole,
      size: result.count,
      errors: decoder.decode(concatenate(errors)),
      shown: decoder.decode(concatenate(shown)),
      copied: copied.subarray(0, copiedSize),
    },
  });
}

// Says which bytes `key` keeps, as it is typed: {advice: {key, status, text}}, the status 2 and
// the refusal where it is no key. Between a job's calls, so the job's own side is put back.
async function advise(key) {
  const module = await ready;
  const before = { ...side };
  const said = [];
  side.jobText = () => encoder.encode(key);
  side.takeShown = (bytes) => said.push(bytes.slice());
  side.takeErrors = side.takeShown;
  const status = module._qvx_key_advice();
  Object.assign(side, before);
  postMessage({ advice: { key, status, text: decoder.decode(concatenate(said)) } });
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
function fail(error, job) {
  const name = error && error.name ? `${error.name}: ` : '';
  postMessage({ job, failed: `${name}${error && error.message ? error.message : error}` });
}

onmessage = ({ data }) => {
  if (data.stored) {
    if (data.job === storing && stored.length > 0) {
      stored.shift()(data.stored);
    }
  } else if (data.piece || data.failed) {
    if (reading && reading.fromPage && reading.job === data.job) {
      reading.heard(data);
    }
  } else if (data.run) {
    run(data.run).catch((error) => fail(error, data.run.id));
  } else if ('advise' in data) {
    advise(data.advise).catch((error) => fail(error, null));
  }
};
