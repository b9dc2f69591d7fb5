// The page's reader of a Blob's pieces (web/pieces.js), under Node.js: every chunk size against
// every buffer size, through the BYOB reader of a byte stream and the default reader of any
// other, and a pump that is stopped sends nothing more and gives its stream up.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const { StreamPieces, PiecePump } = new Function(
  `${readFileSync(path.join(root, 'web/pieces.js'), 'utf8')}\nreturn { StreamPieces, PiecePump };`)();

// Bytes that differ from their neighbours, so that a byte dropped, doubled or moved shows.
function pattern(size) {
  const bytes = new Uint8Array(size);
  for (let at = 0; at < size; at += 1) {
    bytes[at] = (Math.imul(at + 1, 2654435761) >>> 11) & 0xff;
  }
  return bytes;
}

// A stand-in for a Blob whose stream hands out `bytes` in chunks of the sizes given, in turn
// (an empty chunk among them where a size is 0): a byte stream, or a default one. `log` records
// whether the stream was cancelled.
function blobOf(bytes, sizes, { byteStream, log = {} }) {
  let at = 0;
  let turn = 0;
  const nextChunk = () => {
    const size = Math.min(sizes[turn % sizes.length], bytes.length - at);
    turn += 1;
    at += size;
    return bytes.slice(at - size, at);
  };
  return {
    stream() {
      return new ReadableStream({
        type: byteStream ? 'bytes' : undefined,
        pull(controller) {
          if (at === bytes.length) {
            controller.close();
            if (byteStream && controller.byobRequest) {
              controller.byobRequest.respond(0);
            }
            return;
          }
          // A byte stream cannot hand out an empty chunk: it takes the next one.
          let chunk = nextChunk();
          while (byteStream && chunk.length === 0) {
            chunk = nextChunk();
          }
          controller.enqueue(chunk);
        },
        cancel() { log.cancelled = true; },
      }, byteStream ? undefined : { highWaterMark: 0 });
    },
  };
}

// The pieces of `blob` read into buffers of `size` bytes until the last.
async function readAll(blob, size) {
  const reader = new StreamPieces(blob);
  const pieces = [];
  for (;;) {
    const piece = await reader.fill(new ArrayBuffer(size));
    pieces.push({ bytes: new Uint8Array(piece.buffer, 0, piece.filled).slice(), last: piece.last });
    if (piece.last) {
      return { byob: reader.byob !== null, pieces };
    }
  }
}

function joined(pieces) {
  const bytes = new Uint8Array(pieces.reduce((sum, piece) => sum + piece.bytes.length, 0));
  let at = 0;
  for (const piece of pieces) {
    bytes.set(piece.bytes, at);
    at += piece.bytes.length;
  }
  return bytes;
}

test('every chunk size against every buffer size, through both readers, gives the bytes whole',
  async () => {
    for (const byteStream of [true, false]) {
      for (const bufferSize of [1, 7, 64]) {
        // Chunks smaller, equal and larger than a buffer, of one byte, empty, and mixed.
        for (const sizes of [[1], [bufferSize - 1 || 1], [bufferSize], [bufferSize + 1],
          [3 * bufferSize + 2], [0, 5], [2, 0, bufferSize * 2 + 1, 1]]) {
          for (const length of [0, 1, bufferSize, 5 * bufferSize + 3]) {
            const bytes = pattern(length);
            const label = `${byteStream ? 'byte stream' : 'default reader'}, buffers of ` +
              `${bufferSize}, chunks of ${sizes}, ${length} bytes`;
            const read = await readAll(blobOf(bytes, sizes, { byteStream }), bufferSize);
            assert.equal(read.byob, byteStream, label);
            assert.deepEqual(joined(read.pieces), bytes, label);
            // Every piece is full but the last, which alone says so.
            read.pieces.slice(0, -1).forEach((piece, index) => {
              assert.equal(piece.bytes.length, bufferSize, `${label}: piece ${index}`);
              assert.equal(piece.last, false, `${label}: piece ${index}`);
            });
            assert.ok(read.pieces[read.pieces.length - 1].bytes.length < bufferSize ||
              bufferSize === 0, `${label}: the last piece is not full`);
          }
        }
      }
    }
  });

test('a pump hands out pieces in order as buffers come back, and once stopped sends nothing',
  async () => {
    for (const byteStream of [true, false]) {
      const bytes = pattern(1000);
      const log = {};
      const posted = [];
      let heard = null;
      const pump = new PiecePump(blobOf(bytes, [37], { byteStream, log }), (message) => {
        posted.push(message);
        if (heard) {
          heard();
        }
      });
      const nextPost = () => new Promise((resolve) => { heard = resolve; });
      // Two buffers out: two pieces come, in order.
      let waiting = nextPost();
      pump.give(new ArrayBuffer(100));
      await waiting;
      waiting = nextPost();
      pump.give(new ArrayBuffer(100));
      await waiting;
      assert.deepEqual(posted.map((message) => message.piece.filled), [100, 100]);
      assert.deepEqual(new Uint8Array(posted[1].piece.buffer), bytes.subarray(100, 200));
      // Stopped with a buffer just given: what it was reading is not sent, and nothing after.
      pump.give(new ArrayBuffer(100));
      pump.stop();
      pump.give(new ArrayBuffer(100));
      await new Promise((resolve) => setTimeout(resolve, 20));
      assert.equal(posted.length, 2, byteStream ? 'byte stream' : 'default reader');
      assert.equal(log.cancelled, true, byteStream ? 'byte stream' : 'default reader');
    }
  });
