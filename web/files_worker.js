// The files part's worker: runs the program's one-shot commands (createQvxFiles) on a text or a
// file, reading the file's pieces as the program asks for them, so that it reads and writes as
// it does at a console, with nothing to wait for, and the page stays free meanwhile.
'use strict';

// Bytes of a file read at once: a browser reads a file at a cost a read, which larger pieces
// share out.
const pieceSize = 16 << 20;

const side = {};
const ready = createQvxFiles({ qvxPage: side });
const decoder = new TextDecoder();

// The result: its bytes copied into a few large pieces as they come, which costs far less than
// a small piece each time.
class Result {
  constructor() {
    this.pieces = [];
    this.piece = new Uint8Array(64 << 10);
    this.used = 0;
  }

  take(bytes) {
    for (let at = 0; at < bytes.length;) {
      if (this.used === this.piece.length) {
        this.pieces.push(this.piece);
        this.piece = new Uint8Array(Math.min(this.piece.length * 2, 64 << 20));
        this.used = 0;
      }
      const count = Math.min(bytes.length - at, this.piece.length - this.used);
      this.piece.set(bytes.subarray(at, at + count), this.used);
      this.used += count;
      at += count;
    }
  }

  parts() {
    return [...this.pieces, this.piece.subarray(0, this.used)];
  }
}

function joined(parts, most) {
  const size = Math.min(most, parts.reduce((sum, part) => sum + part.length, 0));
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    if (at === size) {
      break;
    }
    const piece = part.subarray(0, size - at);
    bytes.set(piece, at);
    at += piece.length;
  }
  return bytes;
}

// Runs one job: {decrypt, key, name, wrap, source (a Blob), shownSize}.
onmessage = async ({ data: job }) => {
  const module = await ready;
  const reader = new FileReaderSync();
  const { source } = job;
  let offset = 0;
  let piece = new Uint8Array(0);
  let pieceAt = 0;
  const results = new Result();
  const errors = [];
  const shown = [];
  side.readPiece = (capacity) => {
    if (pieceAt === piece.length) {
      if (offset >= source.size) {
        return new Uint8Array(0);
      }
      const end = Math.min(source.size, offset + pieceSize);
      try {
        piece = new Uint8Array(reader.readAsArrayBuffer(source.slice(offset, end)));
      } catch (error) {
        return null;
      }
      offset = end;
      pieceAt = 0;
      postMessage({ progress: offset / source.size });
    }
    const count = Math.min(capacity, piece.length - pieceAt);
    pieceAt += count;
    return piece.subarray(pieceAt - count, pieceAt);
  };
  side.takeResult = (bytes) => results.take(bytes);
  side.takeErrors = (bytes) => errors.push(bytes);
  side.takeShown = (bytes) => shown.push(bytes);

  const started = performance.now();
  const status = module.ccall('qvx_one_shot', 'number', ['number', 'string', 'string', 'number'],
    [job.decrypt ? 1 : 0, job.key, job.name, job.wrap]);
  const seconds = (performance.now() - started) / 1000;
  const head = joined(results.parts(), job.shownSize);
  module.ccall('qvx_show_safely', null, ['array', 'number'], [head, head.length]);
  postMessage({
    done: {
      status,
      seconds,
      result: new Blob(results.parts(), { type: 'application/octet-stream' }),
      errors: decoder.decode(joined(errors, Infinity)),
      shown: decoder.decode(joined(shown, Infinity)),
    },
  });
};
