// The files part's jobs and their worker (files_worker.js): the worker started when a job or the
// key's advice needs it and again after a job failed or was cancelled, each job numbered and
// every message between them naming its job, the page reading a file for a worker that may not,
// and the result stored as it comes.
'use strict';

// Where the result goes: kept on the page as blobs a chunk, or written to a file as it comes.
class ResultStore {
  constructor(writer) {
    this.writer = writer;
    this.blobs = [];
    this.held = 0;
    this.mostHeld = 0;
    this.queue = Promise.resolve();
    this.failure = null;
  }

  // Stores `chunk` after those before it, then hands its memory back to job `id`'s worker.
  take(chunk, from, id) {
    this.held += chunk.length;
    this.mostHeld = Math.max(this.mostHeld, this.held);
    this.queue = this.queue.then(async () => {
      if (this.failure === null) {
        try {
          if (this.writer) {
            await this.writer.write(chunk);
          } else {
            this.blobs.push(new Blob([chunk]));
          }
        } catch (error) {
          this.failure = error;
        }
      }
      this.held -= chunk.length;
      from.postMessage({ job: id, stored: chunk.buffer }, [chunk.buffer]);
    });
  }

  async stored() {
    await this.queue;
    if (this.failure !== null) {
      throw this.failure;
    }
  }

  async discard() {
    this.blobs = [];
    if (this.writer) {
      await this.writer.abort().catch(() => {});
    }
  }
}

// `showAdvice(advice)` shows the worker's advice on a key.
function createJobs({ showAdvice }) {
  const workerSource = () => byId('qvx-files-worker').textContent;
  let worker = null;
  let workerAddress = null;
  let workers = 0;
  let jobs = 0;
  let current = null;  // the job running: {id, heard, pump}

  function workerForJob() {
    if (worker === null) {
      workerAddress = URL.createObjectURL(new Blob([workerSource()], { type: 'text/javascript' }));
      workers += 1;
      const started = new Worker(workerAddress, { name: `qvx-files-${Date.now()}-${workers}` });
      worker = started;
      started.onmessage = ({ data }) => {
        if (data.holding) {
          watchWorker(started, data.holding);
        } else if (data.advice) {
          showAdvice(data.advice);
        } else if (current && (data.job === current.id || data.job === null)) {
          // A message of a job that has ended is dropped: nothing of it reaches the next.
          current.heard(data);
        }
      };
      started.onerror = (event) => {
        event.preventDefault();
        if (current) {
          current.heard({ failed: event.message || 'the worker stopped' });
        }
      };
      started.onmessageerror = () => current &&
        current.heard({ failed: 'a message could not be read' });
    }
    return worker;
  }
  function endWorker() {
    if (worker !== null) {
      worker.terminate();
      worker = null;
      URL.revokeObjectURL(workerAddress);
      workerAddress = null;
    }
  }
  // The worker holds a lock named as it is for its life: the page is given the same lock once it
  // has ended, which, while it is still the page's worker, it did without a word.
  function watchWorker(watched, name) {
    navigator.locks.request(name, () => {
      if (worker === watched) {
        endWorker();
        if (current) {
          current.heard({ failed: 'the worker ended without a result' });
        }
      }
    }).catch(() => {});
  }

  return {
    advise(key) { workerForJob().postMessage({ advise: key }); },
    // Runs one job ({command, key, name, wrap, source, chunkSize, budget, copySize}) on the
    // worker, its result into `store`, `progress(done, total)` told as it reads; resolves with the
    // message that ended it: {done}, {tooLarge}, {failed} or {cancelled}. However it ends, its
    // input is given up: no piece of it is read or sent again.
    async run(job, store, progress) {
      jobs += 1;
      const thread = workerForJob();
      const running = { id: jobs, heard: null, pump: null };
      current = running;
      try {
        return await new Promise((resolve) => {
          running.heard = (data) => {
            if (data.progress) {
              progress(data.progress.done, data.progress.total);
            } else if (data.chunk) {
              store.take(data.chunk, thread, running.id);
            } else if (data.read) {
              // This worker may not read the page's files: the page reads them for it.
              running.pump = running.pump || new PiecePump(job.source, (message, transfer) =>
                thread.postMessage({ ...message, job: running.id }, transfer));
              running.pump.give(data.read);
            } else if (data.readEnd) {
              if (running.pump) {
                running.pump.stop();
              }
            } else {
              running.heard = () => {};
              resolve(data);
            }
          };
          thread.postMessage({ run: { ...job, id: running.id, probe: new Blob(['q']) } });
        });
      } finally {
        if (running.pump) {
          running.pump.stop();
        }
        current = null;
      }
    },
    // Ends the job running at once, as cancelled.
    cancel() {
      if (current) {
        current.heard({ cancelled: true });
      }
    },
    // Gives up the worker, after a job that failed or was cancelled: the next starts afresh.
    endWorker,
  };
}
