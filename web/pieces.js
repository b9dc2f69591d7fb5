// Reading a Blob a piece at a time into buffers that come back to be filled again: what the files
// worker runs, and the page where a worker may not read the page's files.
'use strict';

// Reads a Blob's stream into buffers handed to it, each filled whole but the last: with a BYOB
// reader where the stream is a byte stream, which reads straight into the buffer, else with the
// default reader, whose chunks are copied in (WebKit's Blob streams are not byte streams).
class StreamPieces {
  constructor(blob) {
    const stream = blob.stream();
    try {
      this.byob = stream.getReader({ mode: 'byob' });
    } catch (error) {
      this.byob = null;
      this.reader = stream.getReader();
      this.left = null;  // the part of the last chunk not yet copied
    }
  }

  // Fills `buffer` (an ArrayBuffer) from the stream: {buffer, filled, last}.
  async fill(buffer) {
    let filled = 0;
    while (filled < buffer.byteLength) {
      let chunk;
      if (this.byob) {
        const { value, done } =
          await this.byob.read(new Uint8Array(buffer, filled, buffer.byteLength - filled));
        if (value) {
          buffer = value.buffer;
        }
        if (done) {
          return { buffer, filled, last: true };
        }
        filled += value.byteLength;
        continue;
      }
      if (this.left) {
        chunk = this.left;
      } else {
        const { value, done } = await this.reader.read();
        if (done) {
          return { buffer, filled, last: true };
        }
        chunk = value;
      }
      const count = Math.min(chunk.byteLength, buffer.byteLength - filled);
      new Uint8Array(buffer, filled, count).set(chunk.subarray(0, count));
      filled += count;
      this.left = count < chunk.byteLength ? chunk.subarray(count) : null;
    }
    return { buffer, filled, last: false };
  }

  // Gives the stream up: a read still pending ends, and the browser stops reading the input.
  cancel() {
    (this.byob || this.reader).cancel().catch(() => {});
  }
}

// Hands out the pieces of one input as buffers come back, in order: `post(message, transfer)`
// sends each piece ({piece}) or a failure to read ({failed}). Once stopped it sends nothing more,
// not even the piece being read then: what a job has ended with can reach no other job.
class PiecePump {
  constructor(source, post) {
    this.pieces = new StreamPieces(source);
    this.post = post;
    this.free = [];
    this.ended = false;
    this.stopped = false;
    this.filling = false;
  }

  give(buffer) {
    if (this.stopped) {
      return;
    }
    this.free.push(buffer);
    this.pump();
  }

  stop() {
    if (!this.stopped) {
      this.stopped = true;
      this.ended = true;
      this.free = [];
      this.pieces.cancel();
    }
  }

  async pump() {
    if (this.filling) {
      return;
    }
    this.filling = true;
    while (!this.ended && this.free.length > 0) {
      try {
        const piece = await this.pieces.fill(this.free.shift());
        if (this.stopped) {
          break;
        }
        this.ended = piece.last;
        this.post({ piece }, [piece.buffer]);
      } catch (error) {
        if (this.stopped) {
          break;
        }
        this.ended = true;
        this.post({ failed: true });
      }
    }
    this.filling = false;
  }
}
